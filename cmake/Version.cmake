# One version for everything: the packages, the manual pages and the software-centre metadata
# show the version and date that scripts/version gives (the newest debian/changelog entry at its
# own commit, a version above it for each later commit). Where that script cannot run (no
# bash), the changelog's newest entry as it stands. Included before project(), which takes only
# the version's leading numbers.
set(quiz_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set(quiz_source ${CMAKE_CURRENT_LIST_DIR}/..)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quiz_changelog})
find_program(QUIZ_BASH bash)
find_package(Git QUIET)
mark_as_advanced(QUIZ_BASH)
unset(QUIZ_VERSION)
if(QUIZ_BASH)
  execute_process(COMMAND ${QUIZ_BASH} ${quiz_source}/scripts/version
    OUTPUT_VARIABLE quiz_version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE quiz_failed)
  execute_process(COMMAND ${QUIZ_BASH} ${quiz_source}/scripts/version --date
    OUTPUT_VARIABLE quiz_date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
    RESULT_VARIABLE quiz_date_failed)
  if(NOT quiz_failed AND NOT quiz_date_failed)
    set(QUIZ_VERSION ${quiz_version})
    set(quiz_trailer " -- x <y>  ${quiz_date}")
  endif()
endif()
# Each commit has a version of its own: a new commit or checkout configures again.
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${quiz_source} rev-parse --absolute-git-dir
    OUTPUT_VARIABLE quiz_git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
    RESULT_VARIABLE quiz_no_git)
  if(NOT quiz_no_git AND EXISTS ${quiz_git_dir}/logs/HEAD)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quiz_git_dir}/logs/HEAD)
  endif()
endif()
if(NOT DEFINED QUIZ_VERSION)
  file(STRINGS ${quiz_changelog} quiz_head LIMIT_COUNT 1)
  if(NOT quiz_head MATCHES "^[a-z0-9.+-]+ \\(([^) ]+)\\)")
    message(FATAL_ERROR "debian/changelog: no version in its first line: ${quiz_head}")
  endif()
  set(QUIZ_VERSION ${CMAKE_MATCH_1})
  # The trailer line of that entry: " -- Name <address>  Tue, 22 Dec 2026 06:59:44 +0000".
  file(STRINGS ${quiz_changelog} quiz_trailer REGEX "^ -- " LIMIT_COUNT 1)
endif()
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)*" QUIZ_NUMERIC_VERSION "${QUIZ_VERSION}")
# The commits since that release (0 at a release), for version schemes that take only numbers.
set(QUIZ_VERSION_COMMITS 0)
if(QUIZ_VERSION MATCHES "\\+git([0-9]+)\\.")
  set(QUIZ_VERSION_COMMITS ${CMAKE_MATCH_1})
endif()

if(NOT quiz_trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "no date in the version's entry: ${quiz_trailer}")
endif()
set(quiz_day ${CMAKE_MATCH_1})
set(quiz_year ${CMAKE_MATCH_3})
set(quiz_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND quiz_months ${CMAKE_MATCH_2} quiz_month)
math(EXPR quiz_month "${quiz_month} + 1")
if(quiz_month EQUAL 0)
  message(FATAL_ERROR "debian/changelog: unknown month in ${quiz_trailer}")
endif()
string(LENGTH "${quiz_day}" quiz_day_length)
if(quiz_day_length EQUAL 1)
  set(quiz_day 0${quiz_day})
endif()
if(quiz_month LESS 10)
  set(quiz_month 0${quiz_month})
endif()
set(QUIZ_RELEASE_DATE ${quiz_year}-${quiz_month}-${quiz_day})
