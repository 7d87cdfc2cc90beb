# The package's version, release date and maintainer come from the newest entry of
# packaging/debian/changelog, so that the package, the programs' --version, the
# AppStream metainfo and the manual pages all say the same:
#   SCIENCEDESK_VERSION       1.7.0
#   SCIENCEDESK_RELEASE_DATE  2026-12-12
#   SCIENCEDESK_MAINTAINER    Name <address>
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(READ ${changelog} changelog_text)

if(NOT changelog_text MATCHES "^sciencedesk \\(([0-9.]+)\\) ")
  message(FATAL_ERROR "${changelog}: the first line names no version")
endif()
set(SCIENCEDESK_VERSION ${CMAKE_MATCH_1})

# The first sign-off line is the newest entry's: " -- Name <address>  Sat, 12 Dec 2026 ...".
if(NOT changelog_text MATCHES "\n -- ([^\n]+ <[^>\n]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${changelog}: the newest entry has no sign-off line")
endif()
set(SCIENCEDESK_MAINTAINER ${CMAKE_MATCH_1})
set(day ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_4})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_3} month)
if(month LESS 0)
  message(FATAL_ERROR "${changelog}: the newest entry's date has no month")
endif()
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(SCIENCEDESK_RELEASE_DATE ${year}-${month}-${day})
