# FFTW's planner is not thread-safe and hosts use FFTW too, so the plug-in carries a private, static copy.

find_path(FFTW_INCLUDE_DIR fftw3.h DOC "The folder of fftw3.h" REQUIRED)
find_library(FFTW_LIBRARY NAMES libfftw3.a fftw3 DOC "FFTW 3 in double precision, as a static library" REQUIRED)

# The header suits every platform, but its neighbours in a system folder must not reach a cross-compiler.
if(CMAKE_CROSSCOMPILING)
    configure_file(${FFTW_INCLUDE_DIR}/fftw3.h ${PROJECT_BINARY_DIR}/fftw/fftw3.h COPYONLY)
    set(FFTW_INCLUDE_DIR ${PROJECT_BINARY_DIR}/fftw)
endif()

add_library(fftw INTERFACE)
target_include_directories(fftw SYSTEM INTERFACE ${FFTW_INCLUDE_DIR})
target_link_libraries(fftw INTERFACE ${FFTW_LIBRARY})
