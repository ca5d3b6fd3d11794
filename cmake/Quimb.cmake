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
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(name ${t} NAME_WE)
    add_executable(${name} ${t})
    add_test(NAME ${name} COMMAND ${name})
    file(STRINGS ${t} qt_main REGEX "^#include <Q[Tt]Test>")
    if(Q_QT_TESTS OR qt_main)
      target_link_libraries(${name} PRIVATE ${target} Qt6::Test)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
      target_link_libraries(${name} PRIVATE ${target} GTest::gtest_main GTest::gmock)
    endif()
  endforeach()
endfunction()
