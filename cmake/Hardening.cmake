# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags on the Release build, the one the package is made
# of: checked C library calls (_FORTIFY_SOURCE), the stack protector, format
# checks, relocations read-only and bound at start. They come from
# dpkg-buildflags with hardening=+all, less its -g and -O2, so that the
# optimisation stays the Release build's own; none of them touches
# floating-point arithmetic. The sanitizer and fuzz builds are no Release
# builds and keep their own flags.
if(NOT MAZORA_HARDEN OR MAZORA_SANITIZE OR MAZORA_FUZZ)
  return()
endif()

find_program(MAZORA_DPKG_BUILDFLAGS dpkg-buildflags)
set(mazora_hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
set(mazora_hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
set(mazora_hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  if(MAZORA_DPKG_BUILDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_${kind}_MAINT_STRIP=-g -O2"
              ${MAZORA_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(mazora_hardening_${kind} UNIX_COMMAND "${flags}")
  endif()
endforeach()

foreach(flag IN LISTS mazora_hardening_CPPFLAGS mazora_hardening_CXXFLAGS)
  add_compile_options($<$<CONFIG:Release>:${flag}>)
endforeach()
foreach(flag IN LISTS mazora_hardening_LDFLAGS)
  add_link_options($<$<CONFIG:Release>:${flag}>)
endforeach()
