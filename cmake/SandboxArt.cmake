# The engine sandbox's pictures: each SVG under assets/art/sandbox becomes a whole-image
# sprite Resources/Sandbox/<name>.png in the build's assets folder.
if(ICECREAM_CONTENT_FROM)  # made by another build
  add_custom_target(sandbox_art)
  return()
endif()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB SANDBOX_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/sandbox/*.svg)
set(SANDBOX_PNGS)
foreach(svg ${SANDBOX_SVGS})
  get_filename_component(name ${svg} NAME_WE)
  set(png ${CMAKE_BINARY_DIR}/assets/Resources/Sandbox/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/Resources/Sandbox
    COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  list(APPEND SANDBOX_PNGS ${png})
endforeach()
add_custom_target(sandbox_art ALL DEPENDS ${SANDBOX_PNGS})
