# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which Qt's
# std::thread and std::mutex need). QUIZ_WINDOWS_PREFIX names the folder that holds the Windows
# builds of Qt and libjpeg-turbo (scripts/windows-deps makes it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(quiz_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quiz_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quiz_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quiz_mingw}-windres)
set(CMAKE_AR ${quiz_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${quiz_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

if(DEFINED ENV{QUIZ_WINDOWS_PREFIX} AND NOT QUIZ_WINDOWS_PREFIX)
  set(QUIZ_WINDOWS_PREFIX $ENV{QUIZ_WINDOWS_PREFIX})
endif()
# Passed on to try_compile's projects, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUIZ_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${quiz_mingw} ${QUIZ_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's tools (moc, rcc, uic) are the host's, of the same version.
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "")
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
  execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE quiz_host_multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QT_HOST_PATH_CMAKE_DIR ${QT_HOST_PATH}/lib/${quiz_host_multiarch}/cmake CACHE PATH "")
endif()
# The tests run under Wine, from the folder that holds the programs and their libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_STRIP ${quiz_mingw}-strip CACHE FILEPATH "")
