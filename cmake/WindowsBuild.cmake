# The Windows build: every executable in bin/ beside what it needs at run time (Qt's and the
# compiler's libraries, the platform plugin, the designed faces' files), so that the programs
# and the tests run from there under Wine, and the distributed folder is that one less the
# tests. Each program gets its resources: its icon, version information in Russian with its
# menu name, and a manifest that names Windows 10 and later, per-monitor DPI awareness
# (version 2) and the common controls of the system's own message boxes.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
include(ProgramIcon)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)

# The menu names, from the one table the desktops read too.
function(quiz_desktop_screen)
endfunction()
function(quiz_desktop_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;SHORT;GENERIC;COMMENT;SUMMARY;KEYWORDS;CATEGORIES;LICENSE" "")
  set(QUIZ_${program}_NAME "${arg_NAME}" PARENT_SCOPE)
  set(QUIZ_${program}_COMMENT "${arg_COMMENT}" PARENT_SCOPE)
endfunction()
include(${PROJECT_SOURCE_DIR}/desktop/programs.cmake)

set(QUIZ_WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 256)

# quiz_windows_resources(<program>): adds the resources to the program's executable.
function(quiz_windows_resources program)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/windows)
  if(DEFINED QUIZ_${program}_NAME)
    set(description "${QUIZ_${program}_NAME}")
    set(comment "${QUIZ_${program}_COMMENT}")
  else()  # a program the menus do not list
    set(description "${program}")
    set(comment "")
  endif()
  quiz_program_icon(${program} ${out}/${program}.svg)
  set(pngs "")
  foreach(size IN LISTS QUIZ_WINDOWS_ICON_SIZES)
    set(png ${out}/${program}-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
              ${out}/${program}.svg
      DEPENDS ${out}/${program}.svg VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  # The large size stored as PNG, as Windows reads it; the small ones as bitmaps.
  list(POP_BACK pngs large)
  add_custom_command(OUTPUT ${out}/${program}.ico
    COMMAND ${ICOTOOL} -c -o ${out}/${program}.ico ${pngs} -r ${large}
    DEPENDS ${pngs} ${large} VERBATIM)

  string(REPLACE "." "," version_commas "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
  if(PROJECT_VERSION_PATCH)
    string(REPLACE "." "," version_commas
      "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  endif()
  string(REPLACE "," "." version_dots "${version_commas}")
  string(REPLACE "\"" "\"\"" description "${description}")
  string(REPLACE "\"" "\"\"" comment "${comment}")
  file(CONFIGURE OUTPUT ${out}/${program}.manifest CONTENT [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="quizzes.@program@" version="@version_dots@" processorArchitecture="amd64"/>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <!-- Windows 10 and 11: Qt 6 needs them -->
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
    </application>
  </compatibility>
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>
    </windowsSettings>
  </application>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
</assembly>
]=] @ONLY)
  file(CONFIGURE OUTPUT ${out}/${program}.rc CONTENT [=[#pragma code_page(65001)
#include <winver.h>
IDI_ICON1 ICON "@program@.ico"
1 24 "@program@.manifest"
VS_VERSION_INFO VERSIONINFO
FILEVERSION @version_commas@
PRODUCTVERSION @version_commas@
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "041904B0"
    BEGIN
      VALUE "FileDescription", "@description@"
      VALUE "Comments", "@comment@"
      VALUE "FileVersion", "@QUIZ_VERSION@"
      VALUE "InternalName", "@program@"
      VALUE "OriginalFilename", "@program@.exe"
      VALUE "ProductName", "@description@"
      VALUE "ProductVersion", "@QUIZ_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x0419, 1200
  END
END
]=] @ONLY)
  set_source_files_properties(${out}/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${out}/${program}.ico;${out}/${program}.manifest")
  target_sources(${program} PRIVATE ${out}/${program}.rc)
endfunction()

# What the executables load: Qt's libraries and platform plugin, the compiler's runtime.
set(quiz_mingw_dlls)
foreach(dll IN ITEMS libgcc_s_seh-1.dll libstdc++-6.dll libssp-0.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${dll} of the compiler's runtime is not found")
  endif()
  list(APPEND quiz_mingw_dlls ${found})
endforeach()
# The designed faces, from the Debian packages the Linux build draws them from (Liberation 2
# in the folder of its Debian release).
set(quiz_font_files)
foreach(font IN ITEMS
    "fonts-go/Go-Regular.ttf" "fonts-go/Go-Bold.ttf"
    "truetype/dejavu/DejaVuSans.ttf" "truetype/dejavu/DejaVuSans-Bold.ttf"
    "truetype/noto/NotoSans-Regular.ttf" "truetype/noto/NotoSans-Bold.ttf"
    "truetype/liberation2/LiberationSerif-Regular.ttf|truetype/liberation/LiberationSerif-Regular.ttf"
    "truetype/liberation2/LiberationSerif-Bold.ttf|truetype/liberation/LiberationSerif-Bold.ttf")
  string(REPLACE "|" ";" places "${font}")
  set(found "")
  foreach(place IN LISTS places)
    if(NOT found AND EXISTS /usr/share/fonts/${place})
      set(found /usr/share/fonts/${place})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "/usr/share/fonts/${font} is missing: scripts/setup build installs it")
  endif()
  list(APPEND quiz_font_files ${found})
endforeach()
set(QUIZ_WINDOWS_FONTS ${quiz_font_files})
add_custom_target(windows-runtime ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms
          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
          $<TARGET_FILE:Qt6::Widgets> ${quiz_mingw_dlls} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${quiz_font_files}
          ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts
  VERBATIM)
if(QUIZ_TESTS)
  # The tests' own: Qt Test, and the platform that draws without a screen.
  add_custom_target(windows-test-runtime ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test>
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms
    DEPENDS windows-runtime
    VERBATIM)
endif()

# The folder a lab gets (dist/: the programs without their debug symbols, what they load, the
# licences) and the installer's script, once every program is known.
find_program(MAKENSIS makensis)
set(QUIZ_WINDOWS_MENU_FOLDER "Тесты по информатике")
function(quiz_windows_dist)
  get_property(programs GLOBAL PROPERTY QUIZ_PROGRAMS)
  set(dist ${PROJECT_BINARY_DIR}/dist)
  set(licences
    "${PROJECT_SOURCE_DIR}/COPYING|quizzes.txt" "${PROJECT_SOURCE_DIR}/CREDITS.md|photographs.txt"
    "/usr/share/common-licenses/LGPL-3|LGPL-3.txt" "/usr/share/common-licenses/GPL-3|GPL-3.txt"
    "/usr/share/doc/libqt6core6/copyright|qt6-base.txt"
    "/usr/share/doc/libjpeg62-turbo/copyright|libjpeg-turbo.txt"
    "/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-runtime.txt"
    "/usr/share/doc/mingw-w64-common/copyright|mingw-w64-runtime.txt"
    "/usr/share/doc/fonts-go/copyright|fonts-go.txt"
    "/usr/share/doc/fonts-dejavu-core/copyright|fonts-dejavu.txt"
    "/usr/share/doc/fonts-noto-core/copyright|fonts-noto.txt")
  foreach(folder IN ITEMS fonts-liberation2 fonts-liberation)
    if(EXISTS /usr/share/doc/${folder}/copyright)
      list(APPEND licences "/usr/share/doc/${folder}/copyright|fonts-liberation.txt")
      break()
    endif()
  endforeach()
  set(copy_licences)
  set(files)  # every file installed, relative to the installation folder
  foreach(entry IN LISTS licences)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    if(NOT EXISTS ${from})
      message(FATAL_ERROR "${from} is missing: the Windows folder ships it")
    endif()
    list(APPEND copy_licences COMMAND ${CMAKE_COMMAND} -E copy ${from} ${dist}/licences/${to})
    list(APPEND files licences/${to})
  endforeach()
  set(copy_programs)
  set(shortcuts "")
  foreach(program IN LISTS programs)
    list(APPEND copy_programs
      COMMAND ${CMAKE_STRIP} -o ${dist}/${program}.exe $<TARGET_FILE:${program}>)
    list(APPEND files ${program}.exe)
    string(APPEND shortcuts
      "  CreateShortcut \"$SMPROGRAMS\\${QUIZ_WINDOWS_MENU_FOLDER}\\${QUIZ_${program}_NAME}.lnk\" "
      "\"$INSTDIR\\${program}.exe\" \"\" \"$INSTDIR\\${program}.exe\" 0 \"\" \"\" "
      "\"${QUIZ_${program}_COMMENT}\"\n")
    string(APPEND remove_shortcuts
      "  Delete \"$SMPROGRAMS\\${QUIZ_WINDOWS_MENU_FOLDER}\\${QUIZ_${program}_NAME}.lnk\"\n")
  endforeach()
  set(copy_libraries)
  foreach(dll IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets ${quiz_mingw_dlls}
                       Qt6::QWindowsIntegrationPlugin)
    set(to "")
    if(TARGET ${dll})
      if(dll STREQUAL Qt6::QWindowsIntegrationPlugin)
        set(to platforms/)
      endif()
      set(name $<TARGET_FILE_NAME:${dll}>)
      set(dll $<TARGET_FILE:${dll}>)
    else()
      get_filename_component(name ${dll} NAME)
    endif()
    list(APPEND copy_libraries COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${dist}/${to}${name} ${dll})
  endforeach()
  list(APPEND files Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll)
  foreach(dll IN LISTS quiz_mingw_dlls)
    get_filename_component(dll ${dll} NAME)
    list(APPEND files ${dll})
  endforeach()
  foreach(font IN LISTS QUIZ_WINDOWS_FONTS)
    get_filename_component(font ${font} NAME)
    list(APPEND files fonts/${font})
  endforeach()
  add_custom_target(windows-dist
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dist}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}/platforms ${dist}/fonts ${dist}/licences
    ${copy_programs}
    ${copy_libraries}
    COMMAND ${CMAKE_COMMAND} -E copy ${QUIZ_WINDOWS_FONTS} ${dist}/fonts
    ${copy_licences}
    DEPENDS ${programs}
    COMMENT "Assembling the Windows folder in ${dist}"
    VERBATIM)

  # The uninstaller removes what the installer wrote, file by file: never a folder's whole
  # content, which may hold what someone else put there.
  set(remove_files "")
  foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND remove_files "  Delete \"$INSTDIR\\${file}\"\n")
  endforeach()
  set(QUIZ_SHORTCUTS "${shortcuts}")
  set(QUIZ_REMOVE_SHORTCUTS "${remove_shortcuts}")
  set(QUIZ_REMOVE_FILES "${remove_files}")
  set(QUIZ_DIST "${dist}")
  set(QUIZ_NUMERIC_VERSION4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
  if(PROJECT_VERSION_PATCH)
    set(QUIZ_NUMERIC_VERSION4
      "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  endif()
  set(QUIZ_MENU_FOLDER "${QUIZ_WINDOWS_MENU_FOLDER}")
  set(QUIZ_INSTALLER ${PROJECT_BINARY_DIR}/quizzes-${QUIZ_VERSION}-windows-setup.exe)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi
    @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quiz_windows_dist)
