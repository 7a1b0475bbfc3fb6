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
    -fstack-protector-strong)
  # The fortify level a distribution sets (dpkg-buildflags, or a compiler that defines it by
  # itself) is kept; only where none is set do optimised builds get level 2.
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-O2")
  check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE\n#error set\n#endif\nint main() {}"
    QUIZ_COMPILER_LEAVES_FORTIFY_UNSET)
  unset(CMAKE_REQUIRED_FLAGS)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" quiz_build_type)
  if(QUIZ_COMPILER_LEAVES_FORTIFY_UNSET AND
     NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${quiz_build_type}}" MATCHES "_FORTIFY_SOURCE")
    target_compile_options(quiz_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  # Where the compiler offers them (Debian 13's dpkg-buildflags already adds both; Debian 12's
  # neither): probes that keep a large stack frame from jumping over the guard page, and
  # control-flow marks the processor checks (x86 only).
  if(NOT WIN32)
    include(CheckCXXCompilerFlag)
    foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
      string(MAKE_C_IDENTIFIER "QUIZ_HAS${flag}" offered)
      check_cxx_compiler_flag(${flag} ${offered})
      if(${offered})
        target_compile_options(quiz_options INTERFACE ${flag})
      endif()
    endforeach()
  endif()
  if(QUIZ_WERROR)
    target_compile_options(quiz_options INTERFACE -Werror)
  endif()
  if(WIN32)
    # mingw-w64 links the stack protector's and fortify's checks from libssp; address-space
    # layout randomisation (64-bit, relocatable image) and no execution from data pages.
    target_link_options(quiz_options INTERFACE -fstack-protector-strong -Wl,--dynamicbase
      -Wl,--nxcompat -Wl,--high-entropy-va)
  elseif(NOT APPLE)
    # --as-needed: a program without a photograph does not load libjpeg.
    target_link_options(quiz_options INTERFACE -pie -Wl,-z,relro -Wl,-z,now -Wl,--as-needed)
  endif()
endif()
