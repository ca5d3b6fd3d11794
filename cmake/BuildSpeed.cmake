# Build speed: a compiler cache and lld when the machine has them, moc only where needed, and
# precompiled headers of the standard library, Qt and the test frameworks (off by default).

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

# lld when the machine has it: it links the many test programs several times faster than
# GNU ld, most of all the sanitizer build's. A linker named by the user is kept.
option(QUIMB_LLD "Link with lld when it is installed" ON)
if(QUIMB_LLD AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-fuse-ld=")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld QUIMB_HAVE_LLD)
  if(QUIMB_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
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

# quimb_qt_test_pch(<test> <first test of its folder>): a folder's Qt Test programs share the
# header that its first one compiles.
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

# quimb_automoc_only_where_needed(<dir>): AUTOMOC stays on only for the targets of the folder
# (and its subfolders) that have something for moc. For the others, mostly GoogleTest
# programs, it would run a step of its own and compile an empty file on every fresh build.
function(quimb_automoc_only_where_needed dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(type ${target} TYPE)
    if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(srcs ${target} SOURCES)
    get_target_property(src_dir ${target} SOURCE_DIR)
    set(files)
    foreach(src ${srcs})
      if(NOT IS_ABSOLUTE ${src})
        set(src ${src_dir}/${src})
      endif()
      list(APPEND files ${src})
      # moc also reads the header of the same name beside a source.
      if(src MATCHES "^(.*)\\.(cpp|cc|cxx)$")
        list(APPEND files ${CMAKE_MATCH_1}.h ${CMAKE_MATCH_1}.hpp)
      endif()
    endforeach()
    set(needed OFF)
    foreach(file ${files})
      if(file MATCHES "\\.(h|hpp|cpp|cc|cxx)$" AND EXISTS ${file})
        file(STRINGS ${file} hit LIMIT_COUNT 1
             REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|\\.moc\"|moc_")
        if(hit)
          set(needed ON)
          break()
        endif()
      elseif(NOT file MATCHES "\\.(h|hpp|cpp|cc|cxx|qrc|ts|qm)$")
        set(needed ON)  # something generated or unknown: leave moc to decide
        break()
      endif()
    endforeach()
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    quimb_automoc_only_where_needed(${subdir})
  endforeach()
endfunction()
