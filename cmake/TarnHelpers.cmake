# tarn_add_test(NAME name LABEL unit|render|e2e SOURCES ... [LIBS ...] [GOLDEN folder])
# One GoogleTest executable registered with CTest under its label. GOLDEN names the folder
# under tests/golden/ that tests/support/Golden.h compares with (TARN_GOLDEN_DIR); what
# differs is written to golden-out in the test's build folder (TARN_GOLDEN_OUT).
include(GoogleTest)
find_package(GTest REQUIRED)

function(tarn_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL;GOLDEN" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  # Every test program carries the leak checker's suppressions (they only work from the program).
  add_executable(${T_NAME} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/LeakSuppressions.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  if(T_GOLDEN)
    target_compile_definitions(${T_NAME} PRIVATE
      TARN_GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/golden/${T_GOLDEN}"
      TARN_GOLDEN_OUT="${CMAKE_CURRENT_BINARY_DIR}/golden-out")
  endif()
  set(properties LABELS ${T_LABEL})
  if(T_LABEL STREQUAL "e2e")
    # Real programs under Xvfb: one at a time, so no two X servers race for a display.
    list(APPEND properties RESOURCE_LOCK xvfb)
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()

# tarn_add_session_e2e(NAME name PREFIX macro SESSION sources... TEST sources...
#                      [SESSION_LIBS libs...] [DEPENDS targets...] [OUT folder] [DEFINITIONS defs...])
# An end-to-end pair: the session program NAME_session, which plays one scene headless or
# on a real display, and the e2e test NAME_test that runs it both ways and compares. The
# test finds the program as PREFIX_SESSION and writes into PREFIX_OUT (OUT, default e2e-out,
# in the test's build folder). The session links tarnplat and the sessions' common ground
# unless SESSION_LIBS says otherwise, and is built after TarnRgn and TarnTm (or DEPENDS),
# which it reaches by ProgID.
function(tarn_add_session_e2e)
  cmake_parse_arguments(E "" "NAME;PREFIX;OUT" "SESSION;TEST;SESSION_LIBS;DEPENDS;DEFINITIONS" ${ARGN})
  if(NOT E_SESSION_LIBS)
    set(E_SESSION_LIBS tarnplat tarn_test_sessions tarn_test_xscreen)
  endif()
  if(NOT E_DEPENDS)
    set(E_DEPENDS TarnRgn TarnTm)
  endif()
  if(NOT E_OUT)
    set(E_OUT e2e-out)
  endif()
  add_executable(${E_NAME}_session ${E_SESSION})
  target_link_libraries(${E_NAME}_session PRIVATE ${E_SESSION_LIBS})
  add_dependencies(${E_NAME}_session ${E_DEPENDS})

  tarn_add_test(NAME ${E_NAME}_test LABEL e2e SOURCES ${E_TEST} LIBS tarnplat)
  add_dependencies(${E_NAME}_test ${E_NAME}_session)
  target_compile_definitions(${E_NAME}_test PRIVATE
    ${E_PREFIX}_SESSION="$<TARGET_FILE:${E_NAME}_session>"
    ${E_PREFIX}_OUT="${CMAKE_CURRENT_BINARY_DIR}/${E_OUT}"
    ${E_DEFINITIONS})
endfunction()

# tarn_register_library(TARGET target LIBRARY name CLASSES progid ... [NO_INSTALL])
# Writes <name>.tarnreg next to the built library and installs both (a library made only
# for tests passes NO_INSTALL). The class registry
# (platform/ole/ClassRegistry.h) reads every *.tarnreg in the folder of tarnplat and in
# the program's folder, so a build or an installation works without any environment
# variable. The file has one entry per line:
#   library <name>          the library's registered name (TarnRegion, TarnHook ...)
#   file <libfile.so>       the library file, in the same folder as the .tarnreg
#   class <ProgID>          one line per public class, creatable or not
# Blank lines and lines starting with '#' are skipped. On first use of one of its classes
# the registry dlopens the file and calls its exported
#   extern "C" const ole::ClassInfo* TarnGetClassFactory(const char16_t* progId);
# whose entry says whether hosts may create the class and how.
function(tarn_register_library)
  cmake_parse_arguments(R "NO_INSTALL" "TARGET;LIBRARY" "CLASSES" ${ARGN})
  set(content "library ${R_LIBRARY}\nfile $<TARGET_FILE_NAME:${R_TARGET}>\n")
  foreach(progid ${R_CLASSES})
    string(APPEND content "class ${progid}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${R_LIBRARY}.tarnreg CONTENT "${content}")
  if(NOT R_NO_INSTALL)
    # Installed, the library finds libtarnplat.so in its own folder.
    set_target_properties(${R_TARGET} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(FILES ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${R_LIBRARY}.tarnreg DESTINATION lib/tarn)
    install(TARGETS ${R_TARGET} LIBRARY DESTINATION lib/tarn)
  endif()
endfunction()
