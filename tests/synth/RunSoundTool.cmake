# Runs a sound tool as the build or an author would, checking its exit code and output; no
# shell is involved.
#   cmake -DSYNTH=... -DSOURCE=<broken source> -DOUTPUT=<.wav> -DEXPECT_OUT=regex -P ...
#     the synthesiser refuses the source, names it, and leaves no clip behind
#   cmake -DTOOL=... -DEXPECT_OUT=regex -P ...
#     `icecream-tool clips` lists the clips
if(SYNTH)
  file(REMOVE ${OUTPUT})
  execute_process(COMMAND ${SYNTH} ${SOURCE} ${OUTPUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the broken source was accepted\n${out}${err}")
  endif()
  if(EXISTS ${OUTPUT} OR EXISTS ${OUTPUT}.part)
    message(FATAL_ERROR "a clip was left behind: ${OUTPUT}")
  endif()
else()
  execute_process(COMMAND ${TOOL} clips RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit code ${rc}\n${out}${err}")
  endif()
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "output does not match '${EXPECT_OUT}':\n${out}${err}")
endif()
