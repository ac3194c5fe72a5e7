# Gives a browser program its page: <target>.html beside <target>.js, from our own shell in web/. The
# preloaded data file is found relative to the page.
function(game_web_page target)
  set(GAME_PAGE_TITLE ${target})
  set(GAME_PAGE_SCRIPT ${target}.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${target}.html @ONLY)
endfunction()
