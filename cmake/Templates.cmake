# The program templates that ship with the program: templates/Templates/*.pgt
# go to bin/Templates beside the program, made fresh with vorn_data.
file(GLOB VORN_TEMPLATE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/templates/Templates/*.pgt)
set(VORN_TEMPLATE_OUTPUTS)
foreach(source ${VORN_TEMPLATE_SOURCES})
  get_filename_component(name ${source} NAME)
  set(output ${VORN_BIN_DIR}/Templates/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND VORN_TEMPLATE_OUTPUTS ${output})
endforeach()
add_custom_target(vorn_templates DEPENDS ${VORN_TEMPLATE_OUTPUTS})
add_dependencies(vorn_data vorn_templates)

# The shipped templates' test compiles a generated skeleton program against
# the core with the compiler and the flags of this build.
set(VORN_SKELETON_FLAGS "-std=c++20")
if(VORN_SANITIZE)
  string(APPEND VORN_SKELETON_FLAGS " -fsanitize=address,undefined")
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/tests/templates/ShippedTemplatesTest.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VORN_CXX_COMPILER="${CMAKE_CXX_COMPILER}"
  VORN_SKELETON_FLAGS="${VORN_SKELETON_FLAGS}"
  VORN_CORE_LIBRARY="$<TARGET_FILE:vorn_core>")
