# Fuzzing builds (-DQXN_FUZZ=ON): clang only; every target is instrumented for libFuzzer and
# built with AddressSanitizer and UndefinedBehaviorSanitizer, and fuzz/ adds the fuzz targets.
option(QXN_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(QXN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QXN_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
