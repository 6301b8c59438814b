# find_package(Tarn): the automation runtime a host links, Tarn::tarnplat (its headers are
# <tarn/TarnAutomation.h> and <tarn/TarnDispids.h>), and the map tool, Tarn::tarnmap. The
# classes come from the libraries registered next to libtarnplat.so, by ProgID at run time.
get_filename_component(_tarn_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET Tarn::tarnplat)
  add_library(Tarn::tarnplat SHARED IMPORTED)
  set_target_properties(Tarn::tarnplat PROPERTIES
    IMPORTED_LOCATION "${_tarn_prefix}/lib/tarn/libtarnplat.so"
    INTERFACE_INCLUDE_DIRECTORIES "${_tarn_prefix}/include")
  add_executable(Tarn::tarnmap IMPORTED)
  set_target_properties(Tarn::tarnmap PROPERTIES IMPORTED_LOCATION "${_tarn_prefix}/bin/tarnmap")
endif()
unset(_tarn_prefix)
