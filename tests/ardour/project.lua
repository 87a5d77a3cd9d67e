-- Plays a tone through one instance of each format and saves a snapshot: "saved" makes the project, any other loads it.

local folder, snapshot = arg[1], arg[2]
local formats = { vst3 = ARDOUR.PluginType.VST3, vst2 = ARDOUR.PluginType.LXVST }

AudioEngine:set_backend("None (Dummy)", "", ""):set_device_name("Sine Wave")

local function create_project()
    assert(create_session(folder, "project", 48000), "the project cannot be made")

    for name, format in pairs(formats) do
        local plugin = ARDOUR.LuaAPI.new_plugin(Session, "vantoril", format, "")
        assert(not plugin:isnil(), "the plug-in is not listed as " .. name)

        local track = Session:new_audio_track(2, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order,
                                              ARDOUR.TrackMode.Normal, true):front()
        track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
        assert(track:add_processor_by_index(plugin, 0, nil, true) == 0, "the track does not take it as " .. name)
    end
end

-- The meter stands behind the insert, and the backend plays its tone at -18 dB.
local function tone_arrives(track)
    for _ = 1, 300 do
        if math.abs(track:peak_meter():meter_level(0, ARDOUR.MeterType.MeterPeak) + 18) < 0.1 then
            return true
        end

        sleep(0.1)
    end

    return false
end

if snapshot == "saved" then
    create_project()
else
    assert(load_session(folder, "saved"), "the project cannot be loaded")
end

Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
sleep(1)

for name in pairs(formats) do
    local track = Session:route_by_name(name)
    local insert = track:nth_plugin(0)
    assert(not insert:isnil() and insert:active(), "no instance runs as " .. name)
    assert(insert:to_insert():plugin(0):maker() == "Kervworks", "the vendor is wrong as " .. name)

    assert(tone_arrives(track), "the tone does not leave as it came as " .. name)
end

Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
Session:save_state(snapshot, false, false, false, false, false)
close_session()
