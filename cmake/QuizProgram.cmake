# quiz_add_program(<name> SCREEN <design> [PHOTO <file>])
#
# Makes two targets from the calling folder: <name>-unit, a library with the program's Unit1
# (window, question bank, layout, handlers) that tests link, and the executable <name>.
# The photograph is embedded in the library; nothing is read from disk at run time.
# The executable installs into the install component <name>, one package a program.
include(GNUInstallDirs)

function(quiz_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCREEN;PHOTO" "")
  if(NOT arg_SCREEN)
    message(FATAL_ERROR "quiz_add_program(${name}): SCREEN is required")
  endif()
  if(NOT TARGET screen_${arg_SCREEN})
    message(FATAL_ERROR "quiz_add_program(${name}): unknown screen '${arg_SCREEN}'")
  endif()

  add_library(${name}-unit STATIC Unit1.cpp)
  target_include_directories(${name}-unit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}-unit PUBLIC screen_${arg_SCREEN} PRIVATE quiz_options)

  if(arg_PHOTO)
    set(photo ${CMAKE_CURRENT_SOURCE_DIR}/${arg_PHOTO})
    if(NOT EXISTS ${photo})
      message(FATAL_ERROR "quiz_add_program(${name}): photograph ${photo} is missing")
    endif()
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_photograph.cpp)
    add_custom_command(
      OUTPUT ${generated}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${photo} -DOUTPUT=${generated}
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
      DEPENDS ${photo} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
      COMMENT "Embedding ${arg_PHOTO} in ${name}"
      VERBATIM)
    target_sources(${name}-unit PRIVATE ${generated})
  endif()

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}-unit quiz_options)
  # The program's own name: its application name, WM_CLASS and desktop file name.
  target_compile_definitions(${name} PRIVATE QUIZ_PROGRAM_NAME="${name}")
  if(WIN32)
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    quiz_windows_resources(${name})
  elseif(APPLE)
    set_target_properties(${name} PROPERTIES MACOSX_BUNDLE ON)
  endif()
  set_property(TARGET ${name} PROPERTY QUIZ_SCREEN ${arg_SCREEN})
  install(TARGETS ${name}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${name}
    BUNDLE DESTINATION . COMPONENT ${name})
  set_property(GLOBAL APPEND PROPERTY QUIZ_PROGRAMS ${name})
endfunction()
