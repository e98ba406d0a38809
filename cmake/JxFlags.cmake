# Flags every target of the project shares; link jx_flags to get them.
add_library(jx_flags INTERFACE)
target_compile_options(jx_flags INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(jx_flags INTERFACE ${PROJECT_SOURCE_DIR})
if(JX_SANITIZE)
  target_compile_options(jx_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
  target_link_options(jx_flags INTERFACE -fsanitize=address,undefined)
endif()
# The fuzzing build (clang only): every library gets libFuzzer's coverage
# hooks; the harnesses of tests/fuzz link libFuzzer itself.
if(JX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "JX_FUZZ needs clang: cmake --preset fuzz")
  endif()
  target_compile_options(jx_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                            -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(jx_flags INTERFACE -fsanitize=address,undefined)
endif()
