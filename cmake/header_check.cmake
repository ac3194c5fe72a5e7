# Every header compiles on its own, so that none leans on what its includers happened to include before
# it; built with another compiler and standard library, this also shows what only one of them accepts.
file(GLOB_RECURSE game_headers RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.hpp)
# The browser host's header needs Emscripten's own.
list(FILTER game_headers EXCLUDE REGEX "^platform/web/")
set(header_sources "")
foreach(header ${game_headers})
  string(MAKE_C_IDENTIFIER ${header} stem)
  set(source ${CMAKE_BINARY_DIR}/header_check/${stem}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  list(APPEND header_sources ${source})
endforeach()
add_library(header_check OBJECT ${header_sources})
target_link_libraries(header_check PRIVATE core ui platform_host)
