# Lets the target's sources write `#include "<file name>.inc"` inside the braces of a char array to get the file's bytes.
# It is done while configuring, so no tool has to be built and run, and cross-compiling needs nothing more.
function(vantoril_embed target file)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "'\\\\x\\1',\n" bytes "${hex}")

    cmake_path(GET file FILENAME name)
    file(CONFIGURE OUTPUT embedded/${name}.inc CONTENT "${bytes}" @ONLY)

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()
