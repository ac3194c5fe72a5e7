# stb's image reader and writer (Debian's libstb-dev) reach both builds through a folder holding a link to
# their headers, added as a system include, as the other header-only libraries do.
set(_stb_links ${CMAKE_BINARY_DIR}/stb_include)
if(NOT EXISTS ${GAME_SYSTEM_HEADERS}/stb/stb_image.h)
  message(FATAL_ERROR "Missing ${GAME_SYSTEM_HEADERS}/stb/stb_image.h: install libstb-dev")
endif()
file(MAKE_DIRECTORY ${_stb_links})
file(CREATE_LINK ${GAME_SYSTEM_HEADERS}/stb ${_stb_links}/stb SYMBOLIC)

add_library(stb_headers INTERFACE)
target_include_directories(stb_headers SYSTEM INTERFACE ${_stb_links})
