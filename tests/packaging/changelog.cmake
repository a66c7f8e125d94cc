# The changelog's reader as the configuration runs it (packaging/changelog.cmake):
# each release's version lies above the one below it, compared as numbers.
# Run as cmake -P changelog.cmake; each case reads its changelog in a cmake
# of its own, since a refused changelog stops the cmake that reads it.

if(DEFINED CHANGELOG)
  include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/changelog.cmake)
  corvessa_read_changelog(${CHANGELOG} corvessa "Maintainers <m@corvessa.invalid>" READ)
  message("newest: ${READ_VERSION} (${READ_DATE})")
  return()
endif()

set(item "- What changed.\n\n")
# Each case: its changelog, and what the reading says (a regular expression).
set(cases numbers same sameWithZero older)
set(numbers_text "## 15.10 (2026-12-13)\n\n${item}## 15.9 (2026-12-12)\n\n${item}## 9.12 (2026-01-02)\n\n${item}")
set(numbers_says "newest: 15.10 \\(2026-12-13\\)")
set(same_text "## 15.1 (2026-12-12)\n\n${item}## 15.1 (2026-12-11)\n\n${item}")
set(same_says ":7: release 15.1 comes below release 15.1: each release's version is lower")
set(sameWithZero_text "## 15.1.0 (2026-12-12)\n\n${item}## 15.1 (2026-12-11)\n\n${item}")
set(sameWithZero_says ":7: release 15.1 comes below release 15.1.0")
set(older_text "## 15.2 (2026-12-12)\n\n${item}## 15.1 (2026-12-11)\n\n${item}## 15.3 (2026-12-10)\n\n${item}")
set(older_says ":11: release 15.3 comes below release 15.1")

set(failed "")
foreach(case IN LISTS cases)
  set(path ${CMAKE_CURRENT_BINARY_DIR}/changelog-${case}.md)
  file(WRITE ${path} "# Changes\n\n${${case}_text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${path} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE ${path})
  if(${case}_says MATCHES "^newest")
    set(expectedStatus 0)
  else()
    set(expectedStatus 1)
  endif()
  # CMake folds a long message over lines.
  string(REGEX REPLACE "[ \n]+" " " said "${out}")
  if(NOT status EQUAL expectedStatus OR NOT said MATCHES "${${case}_says}")
    string(APPEND failed "${case}: status ${status}, expected ${expectedStatus} and \"${${case}_says}\":\n${out}\n")
  endif()
endforeach()
if(NOT failed STREQUAL "")
  message(FATAL_ERROR "${failed}")
endif()
