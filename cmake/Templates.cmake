# The program templates that ship with the program: templates/Templates/*.pgt
# go to bin/Templates beside the program.
vorn_ship_files(vorn_templates "templates/Templates/*.pgt" Templates)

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
