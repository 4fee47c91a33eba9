# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers for the targets whose files spend most of their compile
# time in the same system headers: Qt's widgets and Qt Test, GoogleTest. Only
# system headers are precompiled, so a file still has to include what it
# uses: tools/tidy.sh reads every file without them, and fails on a missing
# include. MAZORA_PCH=OFF builds without them.
#
#   mazora_precompile(<target> <WIDGETS|WIDGETS_TEST|CORE_TEST|GTEST> [REUSE_FROM <target>])
# A target reusing another's precompiled header must have the same compile
# options and definitions (a test program of the same folder, linking the same).
option(MAZORA_PCH "Precompile the Qt and GoogleTest headers" ON)

set(MAZORA_PCH_STD <algorithm> <cmath> <cstdint> <cstring> <functional> <memory> <optional> <string> <vector>)
set(MAZORA_PCH_QT_CORE <QDir> <QFile> <QImage> <QObject> <QString>)
set(MAZORA_PCH_QT_TEST <QTemporaryDir> <QTest>)
set(MAZORA_PCH_QT_WIDGETS
  <QAction> <QApplication> <QCheckBox> <QLabel> <QLineEdit> <QMenu> <QPainter>
  <QPushButton> <QTableView> <QTimer> <QWidget>)
set(MAZORA_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h> <ostream>)

function(mazora_precompile target kind)
  cmake_parse_arguments(PCH "" "REUSE_FROM" "" ${ARGN})
  if(NOT MAZORA_PCH)
    return()
  endif()
  # AUTOMOC's file of moc outputs is mostly empty: loading the header would
  # cost more than it saves.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(PCH_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${PCH_REUSE_FROM})
  elseif(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} PRIVATE ${MAZORA_PCH_STD} ${MAZORA_PCH_QT_CORE} ${MAZORA_PCH_QT_WIDGETS})
  elseif(kind STREQUAL "WIDGETS_TEST")
    target_precompile_headers(${target} PRIVATE ${MAZORA_PCH_STD} ${MAZORA_PCH_QT_CORE} ${MAZORA_PCH_QT_TEST} ${MAZORA_PCH_QT_WIDGETS})
  elseif(kind STREQUAL "CORE_TEST")
    target_precompile_headers(${target} PRIVATE ${MAZORA_PCH_STD} ${MAZORA_PCH_QT_CORE} ${MAZORA_PCH_QT_TEST})
  elseif(kind STREQUAL "GTEST")
    target_precompile_headers(${target} PRIVATE ${MAZORA_PCH_STD} ${MAZORA_PCH_GTEST})
  else()
    message(FATAL_ERROR "mazora_precompile: unknown kind ${kind}")
  endif()
endfunction()
