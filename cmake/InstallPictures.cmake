# Run by `cmake --install`: installs the PNGs the build made no cuts of, each in its folder,
# and refuses to install cuts that are not of their PNG.
execute_process(COMMAND "${ICECREAM_ART_TOOL}" shipped-pngs "${ICECREAM_BUILT_ASSETS}"
                OUTPUT_VARIABLE pngs ERROR_VARIABLE problem RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot install the pictures: ${problem}")
endif()
string(REPLACE "\n" ";" pngs "${pngs}")
foreach(png IN LISTS pngs)
  if(png)
    get_filename_component(folder "${png}" DIRECTORY)
    file(INSTALL "${ICECREAM_BUILT_ASSETS}/${png}"
         DESTINATION "${ICECREAM_CONTENT_DESTINATION}/${folder}")
  endif()
endforeach()
