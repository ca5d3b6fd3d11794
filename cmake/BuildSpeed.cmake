# Build speed: a compiler cache when the machine has one, and precompiled headers of the
# standard library, Qt and the test frameworks shared by the libraries and tests.

# Off until a whole build with them has passed on the current tree (GCC 12 reports false
# -Warray-bounds in precompiled standard headers, see controls/CMakeLists.txt).
option(QUIMB_PCH "Precompiled headers of the standard library, Qt and the test frameworks" OFF)

# ccache, unless the user chose a launcher (or none: -DCMAKE_CXX_COMPILER_LAUNCHER=).
# ccache caches the files that use a precompiled header only with the sloppiness it asks
# for them (else it compiles them every time): given here, also to a ccache the user named.
set(quimb_ccache_pch_env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  find_program(QUIMB_CCACHE ccache)
  if(QUIMB_CCACHE)
    # Paths relative to the source tree, and the build folder left out of the key: a fresh
    # clone elsewhere (a CI run, a second worktree) then reuses what any clone compiled. The
    # price is that debug information from the cache names the first clone's folder.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${quimb_ccache_pch_env}
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${QUIMB_CCACHE})
    message(STATUS "Compiler cache: ${QUIMB_CCACHE}")
  endif()
elseif(QUIMB_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${quimb_ccache_pch_env}
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(QUIMB_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <functional> <map> <memory> <optional> <set> <string> <string_view> <utility> <vector>)
set(QUIMB_PCH_CORE ${QUIMB_PCH_STD} <QByteArray> <QDateTime> <QDir> <QFile> <QObject> <QString>
    <QStringList> <QTimer>)
set(QUIMB_PCH_WIDGETS ${QUIMB_PCH_CORE} <QApplication> <QDialog> <QKeyEvent> <QLabel> <QLayout>
    <QLineEdit> <QMenu> <QPainter> <QPushButton> <QToolButton> <QWidget>)
set(QUIMB_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

# One target compiles each shared header; the others reuse it, which needs the same
# compile flags and definitions: hence one per kind (Qt Core or Widgets, GoogleTest).
function(quimb_pch_host kind)
  set(host quimb_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  add_library(${host} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/pch_host.cpp)
  set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  if(kind STREQUAL "core")
    target_link_libraries(${host} PRIVATE Qt6::Core)
    target_precompile_headers(${host} PRIVATE ${QUIMB_PCH_CORE})
  elseif(kind STREQUAL "widgets")
    target_link_libraries(${host} PRIVATE Qt6::Widgets)
    target_precompile_headers(${host} PRIVATE ${QUIMB_PCH_WIDGETS})
  elseif(kind STREQUAL "gtest_core")
    target_link_libraries(${host} PRIVATE Qt6::Core GTest::gtest GTest::gmock)
    target_precompile_headers(${host} PRIVATE ${QUIMB_PCH_CORE} ${QUIMB_PCH_GTEST})
  elseif(kind STREQUAL "gtest_widgets")
    target_link_libraries(${host} PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
    target_precompile_headers(${host} PRIVATE ${QUIMB_PCH_WIDGETS} ${QUIMB_PCH_GTEST})
  else()
    message(FATAL_ERROR "quimb_pch_host: unknown kind ${kind}")
  endif()
endfunction()

# quimb_pch(<target> <kind>): the target reuses the shared precompiled header of the kind.
function(quimb_pch target kind)
  if(NOT QUIMB_PCH)
    return()
  endif()
  quimb_pch_host(${kind})
  target_precompile_headers(${target} REUSE_FROM quimb_pch_${kind})
endfunction()

# quimb_qt_test_pch(<test> <first test of its folder>): Qt Test programs get the folder's
# location in their definitions (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR), so a folder's
# Qt tests share the header that its first one compiles.
function(quimb_qt_test_pch test first)
  if(NOT QUIMB_PCH)
    return()
  endif()
  if(test STREQUAL first)
    target_precompile_headers(${test} PRIVATE ${QUIMB_PCH_WIDGETS} <QtTest>)
  else()
    target_precompile_headers(${test} REUSE_FROM ${first})
  endif()
endfunction()
