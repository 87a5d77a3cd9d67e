# FFTW's planner is not thread-safe and hosts use FFTW too, so the plug-in carries a private, static copy.

find_path(FFTW_INCLUDE_DIR fftw3.h REQUIRED)
find_library(FFTW_LIBRARY NAMES libfftw3.a fftw3 REQUIRED)

add_library(fftw INTERFACE)
target_include_directories(fftw SYSTEM INTERFACE ${FFTW_INCLUDE_DIR})
target_link_libraries(fftw INTERFACE ${FFTW_LIBRARY})
