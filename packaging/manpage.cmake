# The manual page names the folder of the help pages that its program reads:
# an installed program's lies under the prefix it is installed under, which
# `cmake --install --prefix` chooses only when it installs, so that page is
# written then; the build folder's page is written when it builds.
#   corvessa_write_manpage(TEMPLATE HELP_DIR OUTPUT)
# writes OUTPUT from TEMPLATE (corvessa.1.in with every other variable filled
# in by the configuration), naming HELP_DIR as the folder of the help pages.

function(corvessa_write_manpage template helpDir output)
  # As roff writes it: a backslash escaped, and "\-" for the minus signs, so
  # the path reads and copies as it is spelt.
  string(REPLACE "\\" "\\e" helpDir "${helpDir}")
  string(REPLACE "-" "\\-" helpDir "${helpDir}")
  set(CORVESSA_HELP_DIR "${helpDir}")
  configure_file("${template}" "${output}" @ONLY)
endfunction()

# The build folder's page: cmake -DCORVESSA_PAGE_TEMPLATE=...
# -DCORVESSA_PAGE_HELPDIR=... -DCORVESSA_PAGE_OUTPUT=... -P manpage.cmake
# writes the page naming that folder.
if(DEFINED CORVESSA_PAGE_OUTPUT)
  corvessa_write_manpage("${CORVESSA_PAGE_TEMPLATE}" "${CORVESSA_PAGE_HELPDIR}/" "${CORVESSA_PAGE_OUTPUT}")
# An install(CODE) step sets CORVESSA_PAGE_TEMPLATE, CORVESSA_PAGE_HELPDIR
# (where the help pages are installed) and CORVESSA_PAGE_MANDIR
# (GNUInstallDirs' CMAKE_INSTALL_MANDIR), each relative to the prefix or
# absolute, and includes this file: it installs the page, compressed, for
# the prefix being installed to.
elseif(DEFINED CORVESSA_PAGE_TEMPLATE)
  foreach(dir HELPDIR MANDIR)
    if(IS_ABSOLUTE "${CORVESSA_PAGE_${dir}}")
      set(full${dir} "${CORVESSA_PAGE_${dir}}")
    else()
      set(full${dir} "${CMAKE_INSTALL_PREFIX}/${CORVESSA_PAGE_${dir}}")
    endif()
  endforeach()
  # A scratch folder of this installation's own: the build folder may belong
  # to another user than the one who installs.
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  corvessa_write_manpage("${CORVESSA_PAGE_TEMPLATE}" "${fullHELPDIR}/" "${scratch}/corvessa.1")
  # -n: no name or time in the header, so the same text gives the same bytes.
  execute_process(COMMAND gzip -9n corvessa.1 WORKING_DIRECTORY "${scratch}" COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL DESTINATION "${fullMANDIR}/man1" TYPE FILE FILES "${scratch}/corvessa.1.gz")
  file(REMOVE_RECURSE "${scratch}")
endif()
