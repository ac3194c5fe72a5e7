# The packaged data root: project.json copied in, build_info.json stamped.
file(MAKE_DIRECTORY ${GAME_DATA_ROOT})
configure_file(${CMAKE_SOURCE_DIR}/project.json ${GAME_DATA_ROOT}/project.json COPYONLY)

# The stamp runs on every build but rewrites the file only when the version, revision or dirty flag moves.
add_custom_target(build_stamp ALL
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DPROJECT_FILE=${CMAKE_SOURCE_DIR}/project.json
    -DOUTPUT=${GAME_DATA_ROOT}/build_info.json
    -P ${CMAKE_SOURCE_DIR}/cmake/write_build_info.cmake
  BYPRODUCTS ${GAME_DATA_ROOT}/build_info.json
  COMMENT "Stamping build_info.json"
  VERBATIM)

# Gives a program the data root: natively it lies beside the executable; the browser build preloads it.
# The preloaded data is packed at link time, so the program links again when the packaged files change,
# the build stamp among them.
function(game_packaged_data target)
  add_dependencies(${target} build_stamp)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${GAME_DATA_ROOT}@/data")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
      ${GAME_DATA_ROOT}/project.json ${GAME_DATA_ROOT}/build_info.json ${GAME_DATA_ROOT}/assets/manifest.json
      ${GAME_FLOORS_STAMP})
  endif()
endfunction()

# The hand-made floors and tutorials, laid into the data root afresh whenever one of them changes, so that a
# removed file does not linger there.
file(GLOB packaged_floor_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/floors/*.json ${CMAKE_SOURCE_DIR}/tutorials/*.json)
set(GAME_FLOORS_STAMP ${CMAKE_BINARY_DIR}/packaged_floors.stamp)
add_custom_command(
  OUTPUT ${GAME_FLOORS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GAME_DATA_ROOT}/floors ${GAME_DATA_ROOT}/tutorials
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/floors ${GAME_DATA_ROOT}/floors
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/tutorials ${GAME_DATA_ROOT}/tutorials
  COMMAND ${CMAKE_COMMAND} -E touch ${GAME_FLOORS_STAMP}
  DEPENDS ${packaged_floor_files}
  COMMENT "Laying out the packaged floors and tutorials"
  VERBATIM)
add_custom_target(packaged_floors ALL DEPENDS ${GAME_FLOORS_STAMP})
add_dependencies(build_stamp packaged_floors)
