# Fails when a file includes a layer above its own or beside it: quizzes -> screens -> shell ->
# forms. forms/detail/ is for forms/ alone, a screen sees only its own folder and the shared
# screens/*.h and screens/picture/, and a program only its own folder.
# Run as: cmake -DROOT=<source dir> -DSTAMP=<file to touch> -P LayerIncludes.cmake
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/forms/*.h ${ROOT}/forms/*.cpp ${ROOT}/shell/*.h ${ROOT}/shell/*.cpp
  ${ROOT}/screens/*.h ${ROOT}/screens/*.cpp ${ROOT}/quizzes/*.h ${ROOT}/quizzes/*.cpp)

set(faults "")
foreach(file IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${file}")
  # A screen's or a program's folder; empty for a file directly in its layer's folder.
  set(own "")
  if(file MATCHES "^[^/]+/([^/]+)/")
    set(own "${CMAKE_MATCH_1}")
  endif()
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" include "${line}")
    set(ok FALSE)
    if(include MATCHES "\\.\\.")
      # A climb out of the folder is never needed.
    elseif(NOT include MATCHES "^(forms|shell|screens|quizzes)/")
      set(ok TRUE)  # beside the file itself
    elseif(include MATCHES "^forms/detail/")
      if(layer STREQUAL "forms")
        set(ok TRUE)
      endif()
    elseif(include MATCHES "^forms/")
      set(ok TRUE)
    elseif(include MATCHES "^shell/")
      if(NOT layer STREQUAL "forms")
        set(ok TRUE)
      endif()
    elseif(include MATCHES "^screens/")
      if(layer STREQUAL "quizzes")
        set(ok TRUE)
      elseif(layer STREQUAL "screens")
        if(include MATCHES "^screens/[^/]+$" OR include MATCHES "^screens/picture/")
          set(ok TRUE)
        elseif(NOT own STREQUAL "" AND include MATCHES "^screens/${own}/")
          set(ok TRUE)
        endif()
      endif()
    elseif(include MATCHES "^quizzes/")
      if(layer STREQUAL "quizzes" AND NOT own STREQUAL "" AND include MATCHES "^quizzes/${own}/")
        set(ok TRUE)
      endif()
    endif()
    if(NOT ok)
      string(APPEND faults "\n  ${file}: #include \"${include}\"")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that reach above or beside their layer:${faults}")
endif()
file(TOUCH ${STAMP})
