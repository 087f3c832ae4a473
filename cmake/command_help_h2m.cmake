# Writes a help2man include with a section per command of arvelo-size whose
# options its top-level --help does not list (branch, system, simulate):
# each command's own --help, as it prints it, so that the manual page lists
# every command's options and cannot drift from them. Run as
#   cmake -DPROGRAM=<arvelo-size> -DOUTPUT=<file.h2m> -P cmake/command_help_h2m.cmake
if(NOT PROGRAM OR NOT OUTPUT)
  message(FATAL_ERROR "PROGRAM and OUTPUT must be set")
endif()
set(text "")
foreach(command IN ITEMS branch system simulate)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C ${PROGRAM} ${command} --help
                  OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${command} --help failed: ${status}")
  endif()
  # roff: a backslash is written \e, a hyphen of an option \-; a line may not
  # start with a dot or an apostrophe.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REPLACE "-" "\\-" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(TOUPPER "${command}" upper)
  string(APPEND text "[${upper} COMMAND]\n.nf\n${help}.fi\n\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
