# One library per game folder of src/, from every .cpp in it. The folders use each other as
# the game's design says, which is not always one way, so the libraries may link in a cycle;
# CMake repeats static libraries on the link line for that.
function(icecream_game_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC engine ${ARGN})
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endfunction()
