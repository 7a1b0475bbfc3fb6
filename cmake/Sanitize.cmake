# -DQUIZ_SANITIZE=ON builds every target with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer. Undefined behaviour ends the process, so it fails the test that
# met it. scripts/sanitize builds and runs the whole suite this way.
option(QUIZ_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUIZ_SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "QUIZ_SANITIZE needs GCC or Clang")
  endif()
  # -O1 keeps the build and the instrumented runs short while the reports stay readable.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()

# -DQUIZ_FUZZ=ON (Clang only) adds the libFuzzer targets; the code they reach is instrumented for
# coverage besides the sanitizers. scripts/fuzz builds and runs them.
option(QUIZ_FUZZ "Build the libFuzzer targets (needs Clang)" OFF)
if(QUIZ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUIZ_FUZZ needs Clang (for example CXX=clang++-14)")
  endif()
  if(NOT QUIZ_SANITIZE)
    message(FATAL_ERROR "QUIZ_FUZZ goes with QUIZ_SANITIZE=ON")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
