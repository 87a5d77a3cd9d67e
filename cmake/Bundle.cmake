# Lays the library `vantoril` out as a VST 3 bundle, puts its VST 2.4 name beside that, and installs both.

if(WIN32)
    set(bundle_folder vantoril.vst3/Contents/x86_64-win)
    set(bundle_suffix .vst3)
    set(vst3_default "Common Files/VST3")
    set(vst2_default VSTPlugins)
    cmake_path(CONVERT "$ENV{ProgramData}" TO_CMAKE_PATH_LIST data_default)
else()
    set(bundle_folder vantoril.vst3/Contents/${CMAKE_SYSTEM_PROCESSOR}-linux)
    set(bundle_suffix .so)
    set(vst3_default lib/vst3)
    set(vst2_default lib/vst)
    set(data_default share)
endif()

set(VANTORIL_INSTALL_VST3DIR "${vst3_default}" CACHE STRING "Where the VST 3 bundle goes, below the prefix")
set(VANTORIL_INSTALL_VST2DIR "${vst2_default}" CACHE STRING "Where the VST 2.4 name goes, below the prefix")
set(VANTORIL_INSTALL_DATADIR "${data_default}" CACHE STRING "The common application data folder")

# The generator expression keeps multi-configuration generators from adding a folder of their own.
set_target_properties(vantoril PROPERTIES
    PREFIX ""
    SUFFIX ${bundle_suffix}
    LIBRARY_OUTPUT_DIRECTORY $<1:${PROJECT_BINARY_DIR}/${bundle_folder}>)

install(TARGETS vantoril LIBRARY DESTINATION ${VANTORIL_INSTALL_VST3DIR}/${bundle_folder})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/data/ DESTINATION ${VANTORIL_INSTALL_DATADIR}/KERV/vantoril)

if(WIN32)
    # Links need special rights here. A host loads the copy apart, so instances see only those of their own format.
    add_custom_command(TARGET vantoril POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vantoril> ${PROJECT_BINARY_DIR}/vantoril.dll)
    install(FILES ${PROJECT_BINARY_DIR}/vantoril.dll DESTINATION ${VANTORIL_INSTALL_VST2DIR})
else()
    # Through a link both formats load the same file, and so their instances see each other.
    file(CREATE_LINK ${bundle_folder}/vantoril.so ${PROJECT_BINARY_DIR}/vantoril.so SYMBOLIC)

    cmake_path(RELATIVE_PATH VANTORIL_INSTALL_VST3DIR BASE_DIRECTORY ${VANTORIL_INSTALL_VST2DIR}
        OUTPUT_VARIABLE vst2_to_vst3)
    file(CREATE_LINK ${vst2_to_vst3}/${bundle_folder}/vantoril.so ${CMAKE_CURRENT_BINARY_DIR}/vantoril.so SYMBOLIC)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vantoril.so DESTINATION ${VANTORIL_INSTALL_VST2DIR})
endif()
