# What an installation holds besides the libraries, their registration files and the
# programs (which install themselves): the headers a host includes, the CMake package
# and the pkg-config file. Everything is found relative to the prefix, so an installed
# copy may be moved.
install(FILES ${CMAKE_SOURCE_DIR}/platform/ole/TarnAutomation.h ${TARN_DISPIDS_HEADER} DESTINATION include/tarn)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/TarnConfig.cmake DESTINATION lib/cmake/Tarn)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/tarn.pc DESTINATION lib/pkgconfig)
