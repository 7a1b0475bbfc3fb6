# One icon a program, for the desktops and for Windows: the master's board and tick with the
# program's sign, composed at configure time and rendered at every size at build time.
set(icon_master ${CMAKE_CURRENT_LIST_DIR}/../desktop/icon.svg)
file(READ ${icon_master} icon_master_text)
function(quiz_program_icon program out_svg)
  set(sign ${PROJECT_SOURCE_DIR}/desktop/signs/${program}.svg)
  if(NOT EXISTS ${sign})
    message(FATAL_ERROR "desktop/signs/${program}.svg is missing: each program has a sign")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sign} ${icon_master})
  file(READ ${sign} sign_text)
  string(REGEX REPLACE ".*<svg[^>]*>[ \n]*" "" sign_text "${sign_text}")
  string(REGEX REPLACE "[ \n]*</svg>.*" "" sign_text "${sign_text}")
  string(REPLACE "<!-- SIGN -->" "${sign_text}" svg "${icon_master_text}")
  string(REPLACE "<g id=\"tick\">" "<g id=\"tick\" transform=\"translate(13 12) scale(0.55)\">"
    svg "${svg}")
  file(CONFIGURE OUTPUT ${out_svg} CONTENT "${svg}" @ONLY)
endfunction()
