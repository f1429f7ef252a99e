# The art palette (tools/art/palette.txt) as a C++ header, so the desktop
# renderer's own colours (the letterbox, the notice banner, sliders, the text
# selection) are the named colours the pictures use:
#
#   #include "art/Palette.h"      ll::palette::ink, ll::palette::rainDeep, ...
#
# ll_palette_header(TARGET) makes it (again whenever the palette changes)
# and puts it on the target's include path.
function(ll_palette_header target)
  set(palette "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/palette.txt")
  set(dir "${CMAKE_BINARY_DIR}/generated/include")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${palette}")
  file(STRINGS "${palette}" lines REGEX "^[a-z][a-z-]*[ \t]+#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]")
  if(NOT lines)
    message(FATAL_ERROR "${palette} has no colours ('name #RRGGBB what for' lines)")
  endif()
  set(body "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([a-z][a-z-]*)[ \t]+#(..)(..)(..)" _ "${line}")
    set(rgb "0x${CMAKE_MATCH_2}, 0x${CMAKE_MATCH_3}, 0x${CMAKE_MATCH_4}")
    # ink-soft -> inkSoft
    string(REGEX REPLACE "-([a-z])" ";\\1" parts "${CMAKE_MATCH_1}")
    set(name "")
    foreach(part IN LISTS parts)
      if(name STREQUAL "")
        set(name "${part}")
      else()
        string(SUBSTRING "${part}" 0 1 head)
        string(TOUPPER "${head}" head)
        string(SUBSTRING "${part}" 1 -1 tail)
        set(name "${name}${head}${tail}")
      endif()
    endforeach()
    string(APPEND body "inline constexpr Rgb ${name}{${rgb}};\n")
  endforeach()
  file(CONFIGURE OUTPUT "${dir}/art/Palette.h" CONTENT "#pragma once
// Made by the build from tools/art/palette.txt: edit that file, not this one.

namespace ll::palette {

struct Rgb {
  unsigned char r, g, b;
};

${body}
}  // namespace ll::palette
" @ONLY)
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()
