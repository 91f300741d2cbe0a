# The web page colour schemes that ship with the program: export/Colors/*.ini
# go to bin/Colors beside the program, made fresh with vorn_data.
file(GLOB VORN_SCHEME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/export/Colors/*.ini)
set(VORN_SCHEME_OUTPUTS)
foreach(source ${VORN_SCHEME_SOURCES})
  get_filename_component(name ${source} NAME)
  set(output ${VORN_BIN_DIR}/Colors/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND VORN_SCHEME_OUTPUTS ${output})
endforeach()
add_custom_target(vorn_colors DEPENDS ${VORN_SCHEME_OUTPUTS})
add_dependencies(vorn_data vorn_colors)
