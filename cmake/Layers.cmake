# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the program, each a static library of one folder. A library
# sees only its own folder and the folders of the libraries it links: its
# include path is a directory of the build tree that holds one link, named
# after the folder, to that folder. The project's root is on no include path,
# so `#include "commands/Chase.h"` from model/ fails to compile.
#
# Where the Python module is built (MAZORA_PIC_CORE), the layers are
# position-independent code, so that the programs and the module link the
# same libraries and the core is compiled once. So that the code is what it
# would be for a program alone, the compiler is told that no other module
# replaces a core function (-fno-semantic-interposition) or sees one (hidden
# visibility: the addresses of the core's functions and objects are known
# within the program or the module, without a look-up in its offset table).
#
#   mazora_layer(<target> <folder> [DEPENDS <layer targets>...])
function(mazora_layer target folder)
  cmake_parse_arguments(LAYER "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  add_library(${target} STATIC ${sources})
  if(MAZORA_PIC_CORE)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden
                                               VISIBILITY_INLINES_HIDDEN ON)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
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
