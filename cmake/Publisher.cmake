# The publisher's name, mail address and the program's desktop id, read from
# common/Publisher.h so that the program and its package say the same.
file(READ ${PROJECT_SOURCE_DIR}/common/Publisher.h jx_publisher_header)
foreach(pair "kName;JX_PUBLISHER_NAME" "kMail;JX_PUBLISHER_MAIL" "kAppId;JX_APP_ID"
             "kHomePage;JX_PUBLISHER_HOME_PAGE")
  list(GET pair 0 constant)
  list(GET pair 1 variable)
  if(NOT jx_publisher_header MATCHES "${constant} = \"([^\"]+)\"")
    message(FATAL_ERROR "common/Publisher.h has no ${constant}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}")
endforeach()
