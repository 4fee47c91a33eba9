# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the program, each a static library of one folder. A library
# sees only its own folder and the folders of the libraries it links: its
# include path is a directory of the build tree that holds one link, named
# after the folder, to that folder. The project's root is on no include path,
# so `#include "commands/Chase.h"` from model/ fails to compile.
#
#   mazora_layer(<target> <folder> [DEPENDS <layer targets>...])
function(mazora_layer target folder)
  cmake_parse_arguments(LAYER "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  add_library(${target} STATIC ${sources})
  mazora_layer_include(${target} PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC ${LAYER_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY MAZORA_LAYER_TARGETS ${target})
endfunction()

# Puts <folder> (of the source tree) on the include path of <target>, and
# nothing else of the source tree.
function(mazora_layer_include target scope folder)
  set(dir ${PROJECT_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${dir})
endfunction()
