set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_HOST_UNIX)
    # The sloppiness is what ccache needs to work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)

    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld HAVE_LLD)
    if(HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
elseif(MINGW)
    # A JUCE module is one large object file, and no host brings MinGW's run-time libraries.
    add_compile_options(-Wa,-mbig-obj)
    add_link_options(-static)
elseif(MSVC)
    add_compile_options(/bigobj /utf-8)
endif()

# Linked privately by every target that compiles our own code.
add_library(vantoril_warnings INTERFACE)
if(NOT MSVC)
    target_compile_options(vantoril_warnings INTERFACE -Wall -Wextra -Wshadow -Woverloaded-virtual -Werror)
endif()
