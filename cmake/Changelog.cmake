# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog of the Debian package, made from CHANGELOG.md: each "## VERSION (YYYY-MM-DD)"
# section becomes an entry of the Debian format (which lintian and apt-listchanges read), each
# "- " item a "  * " line, its continuation lines indented below it.
#   tabrix_debian_changelog(<CHANGELOG.md> <output file> <maintainer>)
function(tabrix_debian_changelog source output maintainer)
    file(STRINGS ${source} lines ENCODING UTF-8)
    set(text "")
    set(entry_open FALSE)
    set(closing "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)")
            set(version ${CMAKE_MATCH_1})
            execute_process(COMMAND date -R -u -d "${CMAKE_MATCH_2} 12:00"
                            OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
                            COMMAND_ERROR_IS_FATAL ANY)
            string(APPEND text "${closing}tabrix-pc (${version}) unstable; urgency=medium\n\n")
            set(closing "\n -- ${maintainer}  ${date}\n\n")
            set(entry_open TRUE)
        elseif(entry_open AND line MATCHES "^- (.*)")
            string(APPEND text "  * ${CMAKE_MATCH_1}\n")
        elseif(entry_open AND line MATCHES "^  +(.*)")
            string(APPEND text "    ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "\n\n$" "\n" closing "${closing}")
    file(WRITE ${output} "${text}${closing}")
endfunction()
