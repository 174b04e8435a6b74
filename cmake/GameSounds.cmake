# The game's sounds: icecream-synth renders every song (assets/audio/music/*.song) and every
# effect recipe (assets/audio/effects/*.sfx) as a WAV. Effects go into the build's assets as
# audio/<name>.wav: short, they are decoded whole, and a WAV is the quickest to decode. Songs
# are encoded by sox as audio/<name>.ogg (Ogg Vorbis, a tenth of the size; the mixer streams
# it), their WAV kept under sound-work/. sox -R makes the same bytes every build. No sound
# file is committed.
if(ICECREAM_CONTENT_FROM)  # made by another build
  add_custom_target(game_sounds)
  return()
endif()
file(GLOB GAME_SOUND_SOURCES CONFIGURE_DEPENDS
     ${ICECREAM_ASSETS_DIR}/audio/music/*.song ${ICECREAM_ASSETS_DIR}/audio/effects/*.sfx)
find_program(SOX_EXECUTABLE sox REQUIRED)
set(GAME_SOUNDS_DIR ${CMAKE_BINARY_DIR}/assets/audio)
set(GAME_SOUNDS_WORK ${CMAKE_BINARY_DIR}/sound-work)
# Vorbis quality 6 (about 190 kbit/s): RMS within 0.05 dB of the WAV, and the peaks the codec
# moves stay under the synthesiser's -1 dBFS ceiling, as they do not at 5.
set(GAME_MUSIC_QUALITY 6)
set(GAME_SOUNDS)
set(GAME_SOUND_NAMES)
foreach(source ${GAME_SOUND_SOURCES})
  get_filename_component(name ${source} NAME_WLE)
  if(name IN_LIST GAME_SOUND_NAMES)
    message(FATAL_ERROR "${source}: another sound source is also named '${name}'")
  endif()
  list(APPEND GAME_SOUND_NAMES ${name})
  if(source MATCHES "[.]song$")
    set(wav ${GAME_SOUNDS_WORK}/${name}.wav)
    set(ogg ${GAME_SOUNDS_DIR}/${name}.ogg)
    add_custom_command(OUTPUT ${ogg} ${wav}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_SOUNDS_DIR} ${GAME_SOUNDS_WORK}
      COMMAND icecream-synth ${source} ${wav}
      COMMAND ${SOX_EXECUTABLE} -R ${wav} -C ${GAME_MUSIC_QUALITY} ${ogg}
      # Builds before the songs were Vorbis left their WAV among the clips, which would ship.
      COMMAND ${CMAKE_COMMAND} -E rm -f ${GAME_SOUNDS_DIR}/${name}.wav
      DEPENDS ${source} icecream-synth
      COMMENT "Synthesising audio/${name}.ogg"
      VERBATIM)
    list(APPEND GAME_SOUNDS ${ogg})
  else()
    set(wav ${GAME_SOUNDS_DIR}/${name}.wav)
    add_custom_command(OUTPUT ${wav}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_SOUNDS_DIR}
      COMMAND icecream-synth ${source} ${wav}
      DEPENDS ${source} icecream-synth
      COMMENT "Synthesising audio/${name}.wav"
      VERBATIM)
    list(APPEND GAME_SOUNDS ${wav})
  endif()
endforeach()
add_custom_target(game_sounds ALL DEPENDS ${GAME_SOUNDS})
