# Warnings and the hardening flags Debian builds its own packages with.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(quiz_options INTERFACE)
if(MSVC)
  target_compile_options(quiz_options INTERFACE /W4 /utf-8 /permissive-)
  if(QUIZ_WERROR)
    target_compile_options(quiz_options INTERFACE /WX)
  endif()
else()
  target_compile_options(quiz_options INTERFACE -Wall -Wextra -Wpedantic
    -fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  if(QUIZ_WERROR)
    target_compile_options(quiz_options INTERFACE -Werror)
  endif()
  if(NOT APPLE)
    # --as-needed: a program without a photograph does not load libjpeg.
    target_link_options(quiz_options INTERFACE -pie -Wl,-z,relro -Wl,-z,now -Wl,--as-needed)
  endif()
endif()
