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
