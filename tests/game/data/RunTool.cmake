# Runs icecream-tool and checks its exit code and output; no shell is involved.
#   cmake -DTOOL=... -DEXPECT_RC=0|1 -DEXPECT_OUT=regex -DMODE=json -DFILE=...
#   cmake -DTOOL=... -DMODE=file-diet -DASSETS=<committed assets> -DWORK=<scratch folder>
#         [-DDROP=<source file under Resources/ to leave out>]
if(MODE STREQUAL "json")
  execute_process(COMMAND ${TOOL} json ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL EXPECT_RC)
    message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT_RC}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${EXPECT_OUT}")
    message(FATAL_ERROR "output does not match '${EXPECT_OUT}':\n${out}${err}")
  endif()
elseif(MODE STREQUAL "file-diet")
  # Rebuild the integrated file from a copy of the committed sources; it must come out
  # byte for byte as committed.
  set(integrated Resources/DataTable/IntergratedData/IntergratedData.json)
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${ASSETS}/Resources/DataTable DESTINATION ${WORK}/Resources)
  file(REMOVE ${WORK}/${integrated})
  if(DROP)
    # Without one source the tool fails naming it and leaves the file as it was.
    file(REMOVE ${WORK}/Resources/${DROP})
    file(WRITE ${WORK}/${integrated} "{kept}")
    execute_process(COMMAND ${TOOL} file-diet --root ${WORK} RESULT_VARIABLE rc
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(READ ${WORK}/${integrated} kept)
    if(NOT rc EQUAL 1 OR NOT "${err}" MATCHES "${DROP}: missing" OR NOT kept STREQUAL "{kept}")
      message(FATAL_ERROR "file-diet without ${DROP}: exit ${rc}, file '${kept}'\n${out}${err}")
    endif()
    return()
  endif()
  execute_process(COMMAND ${TOOL} file-diet --root ${WORK} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "file-diet failed (${rc}):\n${out}${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ASSETS}/${integrated}
                          ${WORK}/${integrated} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the committed ${integrated} is not what file-diet builds from the "
                        "committed sources; run icecream-tool file-diet")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
