# Options shared by every target of the project.
# Both builds must round reals alike, so no fused multiply-add anywhere.
add_compile_options(-ffp-contract=off -Wall -Wextra)
# Errors only where we develop: optimised builds meet false warnings from inside the standard library
# (GCC 12's -Wrestrict and -Wmaybe-uninitialized), and other compilers warn differently.
if(GAME_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
add_compile_definitions(JSON_NOEXCEPTION FMT_EXCEPTIONS=0 FMT_HEADER_ONLY)
# The debug build checks every kept value against its recomputation.
add_compile_definitions($<$<CONFIG:Debug>:GAME_CHECK_CACHES>)

if(GAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The rules layers never rely on exceptions: the browser build cannot catch them.
function(game_no_exceptions target)
  target_compile_options(${target} PRIVATE -fno-exceptions)
endfunction()
