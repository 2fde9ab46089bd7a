# The browser build, configured by scripts/web.sh with emcmake:
#   LIRA_WEB_PREFIX  SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and their libraries, built static for
#                    WebAssembly from Debian's sources
#   LIRA_WEB_ASSETS  the pictures, sounds and fonts a native build generated, packed as lira.data
#   LIRA_WEB_OUT     the folder of the page: index.html, lira.js, lira.wasm, lira.data
set(LIRA_WEB_PREFIX "" CACHE PATH "The WebAssembly libraries")
set(LIRA_WEB_ASSETS "" CACHE PATH "A native build's generated assets")
set(LIRA_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "The page's folder")
if(NOT EXISTS ${LIRA_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "LIRA_WEB_PREFIX (${LIRA_WEB_PREFIX}) has no libSDL2.a: build with scripts/web.sh")
endif()
if(NOT EXISTS ${LIRA_WEB_ASSETS}/manifest.txt)
  message(FATAL_ERROR "LIRA_WEB_ASSETS (${LIRA_WEB_ASSETS}) has no manifest.txt: build the native assets first")
endif()

# The tests, the benchmarks and the tools run natively.
set(LIRA_TESTS OFF CACHE BOOL "" FORCE)
set(LIRA_BENCH OFF CACHE BOOL "" FORCE)

# The script runner reports a failed command by throwing, and the session catches what escapes
# the game: exceptions are caught in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The same target the native build gets from pkg-config, in link order.
add_library(lira_web_sdl INTERFACE)
target_include_directories(lira_web_sdl INTERFACE ${LIRA_WEB_PREFIX}/include/SDL2 ${LIRA_WEB_PREFIX}/include)
foreach(lib SDL2_mixer SDL2_ttf SDL2_image SDL2 vorbisfile vorbis ogg harfbuzz freetype png16 z)
  target_link_libraries(lira_web_sdl INTERFACE ${LIRA_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
add_library(PkgConfig::SDL2 ALIAS lira_web_sdl)

# The page: lira.js and lira.wasm from `source`, lira.data from the assets, index.html beside them.
function(lira_web_program source)
  add_executable(lira_web ${source})
  target_link_libraries(lira_web PRIVATE lira_app)
  target_compile_definitions(lira_web PRIVATE LIRA_VERSION="${PROJECT_VERSION}")
  set_target_properties(lira_web PROPERTIES OUTPUT_NAME lira SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${LIRA_WEB_OUT}
                        LINK_DEPENDS ${LIRA_WEB_ASSETS}/manifest.txt)
  target_link_options(lira_web PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    # A script yields to the page between its frames (emscripten_sleep); nothing else sleeps.
    -sASYNCIFY=1
    -sASYNCIFY_STACK_SIZE=65536
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString
    # What SDL's own JavaScript calls (the sound waking on the first touch, its callbacks); in a
    # file, since the names begin with a dollar sign.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
    # The autosave and the settings persist in IndexedDB.
    -lidbfs.js
    --preload-file ${LIRA_WEB_ASSETS}@/assets
    # No threads: a plain static host sends none of the headers shared memory needs.
    -sUSE_PTHREADS=0
    # (SDL is built for WebAssembly SIMD: its SSE2 paths, as on the desktop)
    -msimd128)
  add_custom_command(OUTPUT ${LIRA_WEB_OUT}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${LIRA_WEB_OUT}/index.html
    DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
  add_custom_target(lira_web_page ALL DEPENDS ${LIRA_WEB_OUT}/index.html)
  add_dependencies(lira_web lira_web_page)
endfunction()
