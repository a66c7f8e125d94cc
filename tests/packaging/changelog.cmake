# The changelog's reader as the configuration runs it (packaging/changelog.cmake):
# each release's version lies above the one below it, compared as numbers,
# and the newest is the project's, written as the project writes it;
# releases of one day follow one another in Debian's changelog. A
# refusal names the changelog's line that holds the version at fault. Run
# as cmake -P changelog.cmake; each case reads its changelog in a cmake of
# its own, since a refused changelog stops the cmake that reads it.

if(DEFINED CHANGELOG)
  include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/changelog.cmake)
  corvessa_read_changelog(${CHANGELOG} corvessa "Maintainers <m@corvessa.invalid>" READ)
  corvessa_changelog_is_version(READ ${PROJECT_VERSION})
  string(REGEX MATCHALL " -- [^\n]+" trailers "${READ_DEBIAN}")
  message("newest: ${READ_VERSION} (${READ_DATE}) ${trailers}")
  return()
endif()

set(item "- What changed.\n\n")
# Each case: its changelog, the project's version, and what the reading
# says (a regular expression; a refusal begins with the changelog's name
# and the line at fault).
set(cases numbers oneDay same sameWithZero older notTheProjects writtenLonger writtenShorter)
set(numbers_text "## 15.10 (2026-12-13)\n\n${item}## 15.9 (2026-12-12)\n\n${item}## 9.12 (2026-01-02)\n\n${item}")
set(numbers_says "newest: 15.10 \\(2026-12-13\\)")
# Releases of one day a second apart in Debian's changelog, each newer than the one below it.
string(CONCAT oneDay_text "## 15.5 (2026-12-13)\n\n${item}## 15.4 (2026-12-13)\n\n${item}"
              "## 15.3 (2026-12-13)\n\n${item}## 15.2 (2026-12-12)\n\n${item}")
string(CONCAT oneDay_says "newest: 15.5 \\(2026-12-13\\) -- [^;]+ Sun, 13 Dec 2026 00:00:02 \\+0000; "
              "-- [^;]+ Sun, 13 Dec 2026 00:00:01 \\+0000; -- [^;]+ Sun, 13 Dec 2026 00:00:00 \\+0000; "
              "-- [^;]+ Sat, 12 Dec 2026 00:00:00 \\+0000")
set(same_text "## 15.1 (2026-12-12)\n\n${item}## 15.1 (2026-12-11)\n\n${item}")
set(same_says ":7: release 15.1 comes below release 15.1: each release's version is lower")
set(sameWithZero_text "## 15.1.0 (2026-12-12)\n\n${item}## 15.1 (2026-12-11)\n\n${item}")
set(sameWithZero_says ":7: release 15.1 comes below release 15.1.0")
set(older_text "## 15.2 (2026-12-12)\n\n${item}## 15.1 (2026-12-11)\n\n${item}## 15.3 (2026-12-10)\n\n${item}")
set(older_says ":11: release 15.3 comes below release 15.1")
# A release added above the project's version: the new heading's line.
set(notTheProjects_text "## 15.3 (2026-12-13)\n\n${item}## 15.2 (2026-12-12)\n\n${item}")
set(notTheProjects_version 15.2)
set(notTheProjects_says ":3: the newest release is 15.3, the project's version \\(project\\(\\) in CMakeLists.txt\\) 15.2")
# The project's version written another way: equal as versions, but not to
# dpkg, which would read the package's changelog and its Version apart.
set(writtenLonger_text "## 15.3.0 (2026-12-13)\n\n${item}## 15.2 (2026-12-12)\n\n${item}")
set(writtenLonger_version 15.3)
set(writtenLonger_says ":3: the newest release is written 15.3.0, the project's version [^:]+ 15.3: ")
set(writtenShorter_text "## 15.3 (2026-12-13)\n\n${item}## 15.2 (2026-12-12)\n\n${item}")
set(writtenShorter_version 15.3.0)
set(writtenShorter_says ":3: the newest release is written 15.3, the project's version [^:]+ 15.3.0: ")

set(failed "")
foreach(case IN LISTS cases)
  set(path ${CMAKE_CURRENT_BINARY_DIR}/changelog-${case}.md)
  file(WRITE ${path} "# Changes\n\n${${case}_text}")
  if(NOT DEFINED ${case}_version)
    string(REGEX MATCH "^## ([0-9.]+)" newest "${${case}_text}")
    set(${case}_version ${CMAKE_MATCH_1})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${path} -DPROJECT_VERSION=${${case}_version}
                          -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE ${path})
  if(${case}_says MATCHES "^newest")
    set(expectedStatus 0)
  else()
    set(expectedStatus 1)
  endif()
  # CMake folds a long message over lines.
  string(REGEX REPLACE "[ \n]+" " " said "${out}")
  if(NOT expectedStatus EQUAL 0)
    string(PREPEND ${case}_says "/changelog-${case}\\.md")
  endif()
  if(NOT status EQUAL expectedStatus OR NOT said MATCHES "${${case}_says}")
    string(APPEND failed "${case}: status ${status}, expected ${expectedStatus} and \"${${case}_says}\":\n${out}\n")
  endif()
endforeach()
if(NOT failed STREQUAL "")
  message(FATAL_ERROR "${failed}")
endif()
