# Turns text files into one C++ source that lists them as {path relative to src/, contents}.
function(lira_embed_texts OUT)
  set(FILES ${ARGN})
  string(REPLACE ";" "|" FILES_ARG "${FILES}")
  add_custom_command(
    OUTPUT ${OUT}
    COMMAND ${CMAKE_COMMAND} -DOUT=${OUT} -DROOT=${CMAKE_SOURCE_DIR}/src "-DFILES=${FILES_ARG}"
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_run.cmake
    DEPENDS ${FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_run.cmake
    COMMENT "Embedding catalogue texts"
    VERBATIM)
endfunction()
