# JUCE's own CMake support compiles the modules again for every target that links them. They are built once here,
# into the library `juce`, which the plug-in, the tests and the benchmarks share.

find_path(JUCE_MODULES_DIR juce_core/juce_core.h
    PATH_SUFFIXES share/juce/modules
    DOC "The modules folder of JUCE 7.0.5, installed or in a checkout"
    REQUIRED)

include(${CMAKE_CURRENT_LIST_DIR}/JuceMends.cmake)

set(juce_modules core events data_structures graphics gui_basics gui_extra opengl
    audio_basics audio_formats audio_processors)

add_library(juce STATIC)
target_include_directories(juce SYSTEM PUBLIC ${juce_mended_dir} ${JUCE_MODULES_DIR})

foreach(module IN LISTS juce_modules)
    find_file(source juce_${module}/juce_${module}.cpp PATHS ${juce_mended_dir} ${JUCE_MODULES_DIR}
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
    target_sources(juce PRIVATE ${source})
    unset(source)
    target_compile_definitions(juce PUBLIC JUCE_MODULE_AVAILABLE_juce_${module}=1)
endforeach()

# JUCE's GIF decoder, which it runs to make the dragging-hand cursor, reads two unused bytes in front of an array.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*undefined")
    set_property(SOURCE ${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp
        APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=bounds,object-size)
endif()

target_compile_definitions(juce PUBLIC
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    $<$<CONFIG:Debug>:_DEBUG=1>)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_package(Threads REQUIRED)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(JUCE_LIBS REQUIRED IMPORTED_TARGET
        freetype2 gl libpng libjpeg zlib flac vorbis vorbisenc vorbisfile ogg)
    target_link_libraries(juce PUBLIC PkgConfig::JUCE_LIBS Threads::Threads ${CMAKE_DL_LIBS} rt)
elseif(WIN32)
    # Inside a plug-in, JUCE's windows leave DPI awareness and unused keys to the host.
    target_compile_definitions(juce PUBLIC JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1 NOMINMAX=1)

    # For MSVC, JUCE's sources name these libraries themselves.
    if(MINGW)
        target_link_libraries(juce PUBLIC
            comdlg32 dxgi imm32 ole32 oleaut32 opengl32 rpcrt4 shlwapi uuid version wininet winmm ws2_32 wsock32)
    endif()
endif()

set(juce_precompiled_headers
    <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_processors/juce_audio_processors.h>)
