# The game's sounds: icecream-synth renders every song (assets/audio/music/*.song) and every
# effect recipe (assets/audio/effects/*.sfx) into the build's assets as audio/<name>.wav.
# No sound file is committed.
file(GLOB GAME_SOUND_SOURCES CONFIGURE_DEPENDS
     ${ICECREAM_ASSETS_DIR}/audio/music/*.song ${ICECREAM_ASSETS_DIR}/audio/effects/*.sfx)
set(GAME_SOUNDS_DIR ${CMAKE_BINARY_DIR}/assets/audio)
set(GAME_SOUNDS)
set(GAME_SOUND_NAMES)
foreach(source ${GAME_SOUND_SOURCES})
  get_filename_component(name ${source} NAME_WLE)
  if(name IN_LIST GAME_SOUND_NAMES)
    message(FATAL_ERROR "${source}: another sound source is also named '${name}'")
  endif()
  list(APPEND GAME_SOUND_NAMES ${name})
  set(wav ${GAME_SOUNDS_DIR}/${name}.wav)
  add_custom_command(OUTPUT ${wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_SOUNDS_DIR}
    COMMAND icecream-synth ${source} ${wav}
    DEPENDS ${source} icecream-synth
    COMMENT "Synthesising audio/${name}.wav"
    VERBATIM)
  list(APPEND GAME_SOUNDS ${wav})
endforeach()
add_custom_target(game_sounds ALL DEPENDS ${GAME_SOUNDS})
