# The help document beside the program, opened by Help > VORN Documentation
# (F1) with the desktop's handler for HTML pages.
set(VORN_HELP_DOCUMENT "${VORN_BIN_DIR}/VORN Documentation.html")
add_custom_command(OUTPUT ${VORN_HELP_DOCUMENT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/shell/help/documentation.html ${VORN_HELP_DOCUMENT}
  DEPENDS ${CMAKE_SOURCE_DIR}/shell/help/documentation.html VERBATIM)
add_custom_target(vorn_help ALL DEPENDS ${VORN_HELP_DOCUMENT})
add_dependencies(vorn_data vorn_help)
