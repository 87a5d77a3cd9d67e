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

-- The backend's tone at -18 dB has a whole number of samples to a period, drawn anew for each port at every start, and
-- so short a period may be drawn that no sample meets the crest: at six samples the peak is 1.25 dB lower. A peak
-- meter that falls off between blocks dips further. So the tone is measured in front of the insert and behind it,
-- each time as the highest peak of each channel over a second of audio.
local function highest_peaks(track, point)
    local meter = track:peak_meter()
    track:set_meter_point(point)

    -- The first round lets the new meter point take effect.
    for _, seconds in ipairs({ 0.2, 1 }) do
        meter:reset_max()
        local start, deadline = Session:transport_sample(), os.time() + 30

        while Session:transport_sample() - start < seconds * Session:nominal_sample_rate() do
            assert(os.time() < deadline, "the transport does not move")
            sleep(0.05)
        end
    end

    return { meter:meter_level(0, ARDOUR.MeterType.MeterMaxPeak), meter:meter_level(1, ARDOUR.MeterType.MeterMaxPeak) }
end

local function tone_leaves_as_it_came(track)
    local input = highest_peaks(track, ARDOUR.MeterPoint.MeterInput)
    local output = highest_peaks(track, ARDOUR.MeterPoint.MeterPreFader)

    for channel = 1, 2 do
        if input[channel] < -19.5 or math.abs(output[channel] - input[channel]) > 0.1 then
            print(string.format("channel %d: %.3f dB in front of the insert, %.3f dB behind it", channel - 1,
                                input[channel], output[channel]))
            return false
        end
    end

    return true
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

    assert(tone_leaves_as_it_came(track), "the tone does not leave as it came as " .. name)
end

Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
Session:save_state(snapshot, false, false, false, false, false)
close_session()
