# quimb_widget_test(<test>)
# A Qt Test program of widgets: offscreen, and a box that the test leaves open for
# QUIMB_BOX_GRACE_MS fails it with its text (controls/box_guard.h) instead of waiting for
# a person until the time-out.
# The watchdogs are set near what the tests need on a busy 2-core machine, a few times
# their usual time, so that a hang shows in minutes and not after Qt Test's 5 minutes per
# function: QUIMB_TEST_TIMEOUT for a test program (ctest), QUIMB_TEST_FUNCTION_TIMEOUT_MS
# for one test function of Qt Test. The sanitizer build runs several times slower.
set(QUIMB_BOX_GRACE_MS 5000)
# (The slowest unit or widget test program took 5 s on a 2-core machine under a load of 12.)
if(QUIMB_SANITIZE)
  set(QUIMB_TEST_TIMEOUT 240)
  set(QUIMB_TEST_FUNCTION_TIMEOUT_MS 120000)
else()
  set(QUIMB_TEST_TIMEOUT 60)
  set(QUIMB_TEST_FUNCTION_TIMEOUT_MS 30000)
endif()
function(quimb_widget_test name)
  target_link_libraries(${name} PRIVATE quimb_box_guard_hook)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LANG=C.UTF-8;LANGUAGE=;LC_ALL=;LC_MESSAGES=;QT_QPA_PLATFORM=offscreen;QUIMB95_TEST_BOXES=${QUIMB_BOX_GRACE_MS};QTEST_FUNCTION_TIMEOUT=${QUIMB_TEST_FUNCTION_TIMEOUT_MS}"
    TIMEOUT ${QUIMB_TEST_TIMEOUT})
endfunction()

# quimb_folder(<target> [QT_TESTS] LIBS <libs...>)
# One folder, one static library of every *.cpp in it; each *_test.cpp beside them
# is a test program of its own: Qt Test on the offscreen platform when the folder says
# QT_TESTS or the file includes <QtTest>, else GoogleTest. fuzz_*.cpp files are left to
# the folder's own fuzz targets.
function(quimb_folder target)
  cmake_parse_arguments(Q "QT_TESTS" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "(_test\\.cpp|/fuzz_[^/]*\\.cpp)$")
  if(NOT srcs)
    return()  # the folder's first files have not landed yet
  endif()
  # A sibling library that has not landed yet is left out rather than failing the link.
  set(libs)
  foreach(lib ${Q_LIBS})
    if(lib MATCHES "^quimb_" AND NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND libs ${lib})
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${libs})
  if("Qt6::Widgets" IN_LIST libs)
    set(kind widgets)
  else()
    set(kind core)
  endif()
  quimb_pch(${target} ${kind})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(first_qt_test)
  foreach(t ${tests})
    get_filename_component(name ${t} NAME_WE)
    add_executable(${name} ${t})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${QUIMB_TEST_TIMEOUT})
    file(STRINGS ${t} qt_main REGEX "^#include <Q[Tt]Test>")
    if(Q_QT_TESTS OR qt_main)
      target_link_libraries(${name} PRIVATE ${target} Qt6::Test)
      if(kind STREQUAL "widgets")
        quimb_widget_test(${name})
        if(NOT first_qt_test)
          set(first_qt_test ${name})
        endif()
        quimb_qt_test_pch(${name} ${first_qt_test})
      else()
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
      endif()
    else()
      target_link_libraries(${name} PRIVATE ${target} GTest::gtest_main GTest::gmock)
      quimb_pch(${name} gtest_${kind})
    endif()
  endforeach()
endfunction()
