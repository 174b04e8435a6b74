# The game's pictures, SVG sources under assets/art (format and style: assets/art/STYLE.md).
# Every sheet.json under assets/art/sheets/<path>/ becomes Resources/<path>.png + .atlas.json
# in the build's assets, every sprites.json under assets/art/sprites/<dir>/ a set of lone
# Resources/<dir>/<name>.png; beside each PNG a <name>.cuts folder holding each of its
# sprites alone at every scale the game draws at (src/engine/render/PictureCuts.h), which
# the game decodes instead. icecream-art writes a depfile listing the list and its SVGs, so
# editing one of them rebuilds that list's pictures alone.
if(ICECREAM_CONTENT_FROM)  # made by another build
  add_custom_target(art)
  return()
endif()
set(ART_SOURCE ${CMAKE_SOURCE_DIR}/assets/art)
set(ART_BUILT ${CMAKE_BINARY_DIR}/assets/Resources)
set(ART_WORK ${CMAKE_BINARY_DIR}/art)

set(ART_OUTPUTS)
function(icecream_art command list out work)
  add_custom_command(OUTPUT ${ARGN}
    COMMAND icecream-art ${command} ${list} ${out} --art-root ${ART_SOURCE}
            --work ${work} --depfile ${work}.d
    DEPENDS ${list} icecream-art
    DEPFILE ${work}.d
    COMMENT "Drawing ${out}"
    VERBATIM)
  set(ART_OUTPUTS ${ART_OUTPUTS} ${ARGN} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE ART_SHEET_LISTS CONFIGURE_DEPENDS ${ART_SOURCE}/sheets/sheet.json)
foreach(list ${ART_SHEET_LISTS})
  get_filename_component(folder ${list} DIRECTORY)
  file(RELATIVE_PATH sheet ${ART_SOURCE}/sheets ${folder})
  icecream_art(pack-sheet ${list} ${ART_BUILT}/${sheet} ${ART_WORK}/sheets/${sheet}
               ${ART_BUILT}/${sheet}.atlas.json ${ART_BUILT}/${sheet}.png
               ${ART_BUILT}/${sheet}.cuts/1-1/0.qoi)
endforeach()

file(GLOB_RECURSE ART_SPRITE_LISTS CONFIGURE_DEPENDS ${ART_SOURCE}/sprites/sprites.json)
foreach(list ${ART_SPRITE_LISTS})
  get_filename_component(folder ${list} DIRECTORY)
  file(RELATIVE_PATH dir ${ART_SOURCE}/sprites ${folder})
  icecream_art(lone-sprites ${list} ${ART_BUILT}/${dir} ${ART_WORK}/sprites/${dir}
               ${ART_WORK}/sprites/${dir}/made.txt)
endforeach()

add_custom_target(art ALL DEPENDS ${ART_OUTPUTS})
