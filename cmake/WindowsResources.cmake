# Each Windows executable's resources: its icon, version information in Russian with the
# program's menu name, and a manifest that names Windows 10 and later, per-monitor DPI
# awareness (version 2) and the common controls of the system's own message boxes.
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
1 ICON "@program@.ico"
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
