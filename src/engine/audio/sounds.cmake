# The engine's own sounds (the sandbox scene's), synthesised at build time into the built
# assets so no binary is committed.
if(ICECREAM_CONTENT_FROM)  # made by another build
  add_custom_target(engine_sounds)
  return()
endif()
find_program(SOX_EXECUTABLE sox REQUIRED)
set(ENGINE_SOUNDS_DIR ${CMAKE_BINARY_DIR}/assets/audio)
add_custom_command(
  OUTPUT ${ENGINE_SOUNDS_DIR}/sandbox_pop.wav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ENGINE_SOUNDS_DIR}
  # 16-bit 44.1 kHz: the mixer's own format, so loading needs no conversion. No dither (-D),
  # so every build makes the same file; the level sits with the game's other effects.
  COMMAND ${SOX_EXECUTABLE} -D -n -r 44100 -b 16 ${ENGINE_SOUNDS_DIR}/sandbox_pop.wav
          synth 0.25 sine 660:990 fade q 0.01 0.25 0.08 vol 0.16
  COMMENT "Synthesising audio/sandbox_pop.wav"
  VERBATIM)
add_custom_target(engine_sounds DEPENDS ${ENGINE_SOUNDS_DIR}/sandbox_pop.wav)
