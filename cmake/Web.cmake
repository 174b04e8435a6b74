# The game as a browser page (an emscripten build, from scripts/web.sh): the engine with its
# page services and the game unchanged. The libraries come from the prefix that
# scripts/web-deps.sh builds; the content is packed by scripts/web.sh from a desktop build,
# whose tools make it.
find_package(SDL2 2.26 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(box2d 2.4 CONFIG REQUIRED)
find_package(nlohmann_json 3 CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)

set(ICECREAM_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")
# The game catches what its parts throw; its routines hand over to each other by tail calls
# (WebAssembly's tail-call feature: Chrome 112, Firefox 121, Safari 18.2).
# Clang 14 finds the coroutines of the compatibility header (web/include) and says so.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)

add_subdirectory(src/engine)
include(src/game.cmake)
add_subdirectory(src/app)

# One thread (threads would need cross-origin isolation, which keeps the portal's frame out),
# the loop as the browser's callback, the data folder on IndexedDB.
target_link_options(icecream PRIVATE
  -fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[ccall]"
  # Emscripten's own JavaScript that SDL2, built outside emscripten's ports, calls; from a
  # file, as the names start with a dollar sign.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLibraryFunctions.json")

# The page played in headless Chromium (scripts/web.sh --test), from the folder web.sh fills.
set(ICECREAM_WEB_PAGE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "The built page's folder")
enable_testing()
foreach(case autoplay touch content)
  add_test(NAME web_${case}
           COMMAND node --experimental-websocket ${CMAKE_SOURCE_DIR}/tests/web/page_test.mjs
                   ${ICECREAM_WEB_PAGE} ${case})
  # A case bounds itself (page_test.mjs); this is for a test that cannot.
  set_tests_properties(web_${case} PROPERTIES TIMEOUT 1200)
endforeach()
