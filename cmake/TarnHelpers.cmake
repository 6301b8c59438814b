# tarn_add_test(NAME name LABEL unit|render|e2e SOURCES ... [LIBS ...])
# One GoogleTest executable registered with CTest under its label.
include(GoogleTest)
find_package(GTest REQUIRED)

function(tarn_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# tarn_register_library(TARGET target LIBRARY name CLASSES progid=Factory ...)
# Writes <library>.tarnreg next to the built library: the class registry reads
# these files from the folder of the program and of tarnplat, so no environment
# variable is needed to find a build's or an installation's libraries.
function(tarn_register_library)
  cmake_parse_arguments(R "" "TARGET;LIBRARY" "CLASSES" ${ARGN})
  set(content "library ${R_LIBRARY}\nfile $<TARGET_FILE_NAME:${R_TARGET}>\n")
  foreach(entry ${R_CLASSES})
    string(APPEND content "class ${entry}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${R_LIBRARY}.tarnreg CONTENT "${content}")
  install(FILES ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${R_LIBRARY}.tarnreg DESTINATION lib/tarn)
  install(TARGETS ${R_TARGET} LIBRARY DESTINATION lib/tarn)
endfunction()
