# Header-only libraries reach every build through one folder of links to their headers, added as a system
# include: the browser build must never see /usr/include, and pcg-cpp's headers hold a throw that clang only
# accepts under -fno-exceptions in system headers.
set(GAME_SYSTEM_HEADERS /usr/include CACHE PATH "Where the Debian header-only libraries live")
set(_links ${CMAKE_BINARY_DIR}/third_party_include)
file(MAKE_DIRECTORY ${_links})
foreach(entry pcg_random.hpp pcg_extras.hpp pcg_uint128.hpp fmt nlohmann)
  if(NOT EXISTS ${GAME_SYSTEM_HEADERS}/${entry})
    message(FATAL_ERROR "Missing ${GAME_SYSTEM_HEADERS}/${entry}: install libpcg-cpp-dev, libfmt-dev and nlohmann-json3-dev")
  endif()
  file(CREATE_LINK ${GAME_SYSTEM_HEADERS}/${entry} ${_links}/${entry} SYMBOLIC)
endforeach()

add_library(third_party_headers INTERFACE)
target_include_directories(third_party_headers SYSTEM INTERFACE ${_links})
