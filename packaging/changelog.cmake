# Reads CHANGELOG.md, the one changelog of the project, and makes from it
# what the package and the metainfo carry, so the two can never disagree:
#   corvessa_read_changelog(FILE PACKAGE MAINTAINER PREFIX)
# sets PREFIX_VERSION and PREFIX_DATE (the newest release, YYYY-MM-DD),
# PREFIX_VERSION_AT (FILE:LINE of the newest release's heading),
# PREFIX_EPOCH (that date's midnight UTC in seconds since 1970),
# PREFIX_DEBIAN (the whole history in Debian's changelog format) and
# PREFIX_RELEASES (the metainfo's <releases> element). A line the format
# does not allow stops the configuration, naming the line, and so does a
# release whose version is not lower than the one above it: two packages of
# different code never carry one version, and each release's is newer to
# dpkg and to a repository than the one before.
#   corvessa_changelog_is_version(PREFIX VERSION)
# then stops the configuration, naming the newest release's line, unless
# that release is VERSION (the project's) written as VERSION is: the
# package's changelog and metainfo carry the heading's spelling and its
# Version the project's, and dpkg reads 15.3.0 and 15.3 as two versions.

# The day of the week of a date, 0 for Sunday (Sakamoto's method).
function(_corvessa_weekday year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(${out} ${weekday} PARENT_SCOPE)
endfunction()

# A date as Debian's changelog writes it: "Fri, 11 Dec 2026 00:00:00 +0000",
# that many seconds after its midnight.
function(_corvessa_debian_date date seconds out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${date}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  _corvessa_weekday(${year} ${month} ${day} weekday)
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} dayName)
  math(EXPR monthIndex "${month} - 1")
  list(GET months ${monthIndex} monthName)
  math(EXPR hours "${seconds} / 3600")
  math(EXPR minutes "${seconds} % 3600 / 60")
  math(EXPR seconds "${seconds} % 60")
  set(time "")
  foreach(part ${hours} ${minutes} ${seconds})
    if(part LESS 10)
      set(part "0${part}")
    endif()
    string(APPEND time ":${part}")
  endforeach()
  string(SUBSTRING "${time}" 1 -1 time)
  set(${out} "${dayName}, ${CMAKE_MATCH_3} ${monthName} ${year} ${time} +0000" PARENT_SCOPE)
endfunction()

# Seconds from 1970-01-01 to midnight UTC of a date YYYY-MM-DD from 1970 on
# (the days counted in 400-year eras of the Gregorian calendar, its years
# begun in March so that the leap day comes last).
function(_corvessa_epoch date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${date}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  if(month LESS 3)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yearOfEra "${year} - ${era} * 400")
  math(EXPR dayOfYear "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR dayOfEra "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
  math(EXPR seconds "(${era} * 146097 + ${dayOfEra} - 719468) * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

function(_corvessa_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(corvessa_read_changelog file package maintainer prefix)
  file(READ "${file}" content)
  # Lines as a CMake list: the characters that lists give a meaning are
  # hidden first and given back in each line.
  string(ASCII 1 semicolon)
  string(ASCII 2 openBracket)
  string(ASCII 3 closeBracket)
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${openBracket}" content "${content}")
  string(REPLACE "]" "${closeBracket}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")

  set(debian "")
  set(releases "")
  set(version "")
  set(newestVersion "")
  set(newestDate "")
  set(newestLine "")
  set(item "")       # the item being read, its lines as written
  set(itemText "")   # the same on one line, for the metainfo
  # The dates of the releases, newest first. Releases of one day follow one
  # another a second apart in Debian's changelog, the day's first at its
  # midnight: each entry there is newer than the one below it, as dpkg and
  # lintian ask, and an older entry keeps its time when a release is added.
  set(releaseDates "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## [^ ]+ \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      list(APPEND releaseDates ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(release -1)
  set(number 0)
  # One more empty line ends the last item.
  list(APPEND lines "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REPLACE "${semicolon}" ";" line "${line}")
    string(REPLACE "${openBracket}" "[" line "${line}")
    string(REPLACE "${closeBracket}" "]" line "${line}")
    string(LENGTH "${line}" length)
    if(line MATCHES "^## ")
      set(startsRelease TRUE)
    else()
      set(startsRelease FALSE)
    endif()
    # An item ends at a blank line, the next item or the next release.
    if(NOT item STREQUAL "" AND (line STREQUAL "" OR line MATCHES "^- " OR startsRelease))
      string(APPEND debian "${item}")
      _corvessa_xml_text("${itemText}" xml)
      string(APPEND releases "          <li>${xml}</li>\n")
      set(item "")
      set(itemText "")
    endif()
    # A release ends where the next begins.
    if(startsRelease AND NOT version STREQUAL "")
      string(APPEND debian "\n -- ${maintainer}  ${debianDate}\n\n")
      string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
    endif()
    if(version STREQUAL "" AND NOT startsRelease)
      continue()  # the words before the first release
    endif()
    if(length GREATER 76)
      message(FATAL_ERROR "${file}:${number}: a line of the changelog is longer than 76 characters")
    endif()
    if(startsRelease)
      if(NOT line MATCHES "^## ([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        message(FATAL_ERROR "${file}:${number}: a release is written \"## VERSION (YYYY-MM-DD)\"")
      endif()
      set(newerVersion "${version}")
      set(version ${CMAKE_MATCH_1})
      set(date ${CMAKE_MATCH_3})
      # Compared as numbers, part by part: 15.10 is above 15.9, and 15.1.0 is 15.1.
      if(NOT newerVersion STREQUAL "" AND NOT version VERSION_LESS newerVersion)
        message(FATAL_ERROR "${file}:${number}: release ${version} comes below release ${newerVersion}: "
                            "each release's version is lower than the one above it")
      endif()
      if(newestVersion STREQUAL "")
        set(newestVersion ${version})
        set(newestDate ${date})
        set(newestLine ${number})
      endif()
      math(EXPR release "${release} + 1")
      set(sameDayBelow 0)
      list(LENGTH releaseDates releaseCount)
      math(EXPR below "${release} + 1")
      while(below LESS releaseCount)
        list(GET releaseDates ${below} belowDate)
        if(belowDate STREQUAL date)
          math(EXPR sameDayBelow "${sameDayBelow} + 1")
        endif()
        math(EXPR below "${below} + 1")
      endwhile()
      _corvessa_debian_date(${date} ${sameDayBelow} debianDate)
      string(APPEND debian "${package} (${version}) unstable; urgency=medium\n\n")
      string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                             "      <description>\n        <ul>\n")
    elseif(line MATCHES "^- (.+)$")
      set(item "  * ${CMAKE_MATCH_1}\n")
      set(itemText "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ].*)$" AND NOT item STREQUAL "")
      string(APPEND item "    ${CMAKE_MATCH_1}\n")
      string(APPEND itemText " ${CMAKE_MATCH_1}")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${file}:${number}: a release holds items, each beginning with \"- \" and continued "
                          "on lines indented by two blanks")
    endif()
  endforeach()
  if(newestVersion STREQUAL "")
    message(FATAL_ERROR "${file}: no release")
  endif()
  # The last release's trailer.
  string(APPEND debian "\n -- ${maintainer}  ${debianDate}\n")
  string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
  set(${prefix}_VERSION ${newestVersion} PARENT_SCOPE)
  set(${prefix}_DATE ${newestDate} PARENT_SCOPE)
  set(${prefix}_VERSION_AT "${file}:${newestLine}" PARENT_SCOPE)
  _corvessa_epoch(${newestDate} epoch)
  set(${prefix}_EPOCH ${epoch} PARENT_SCOPE)
  set(${prefix}_DEBIAN "${debian}" PARENT_SCOPE)
  set(${prefix}_RELEASES "  <releases>\n${releases}  </releases>" PARENT_SCOPE)
endfunction()

function(corvessa_changelog_is_version prefix version)
  if(NOT ${prefix}_VERSION VERSION_EQUAL version)
    message(FATAL_ERROR "${${prefix}_VERSION_AT}: the newest release is ${${prefix}_VERSION}, the project's version "
                        "(project() in CMakeLists.txt) ${version}: the two are released together")
  elseif(NOT ${prefix}_VERSION STREQUAL version)
    message(FATAL_ERROR "${${prefix}_VERSION_AT}: the newest release is written ${${prefix}_VERSION}, the project's "
                        "version (project() in CMakeLists.txt) ${version}: the package would carry both, which "
                        "dpkg reads as two versions: write them alike")
  endif()
endfunction()
