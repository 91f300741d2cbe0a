# Data files that the program needs beside it, made from the sources by the
# project's own tools: vp.dat, the tables of the grammar meta-language, built
# by grmc without a vp.dat (its --bootstrap form). grmc depends on the core, so
# the tables are made afresh whenever the compiler changes.
set(VORN_VP_DAT ${VORN_BIN_DIR}/vp.dat)
add_custom_command(
  OUTPUT ${VORN_VP_DAT}
  COMMAND grmc --bootstrap ${VORN_VP_DAT}
  DEPENDS grmc
  COMMENT "Building the meta-language tables vp.dat"
  VERBATIM)
# bison.dat, the tables of the YACC meta-grammar that the YACC import reads
# with, compiled by grmc from yacc/meta/bison.grm with the vp.dat above.
set(VORN_BISON_DAT ${VORN_BIN_DIR}/bison.dat)
add_custom_command(
  OUTPUT ${VORN_BISON_DAT}
  COMMAND grmc ${CMAKE_SOURCE_DIR}/yacc/meta/bison.grm ${VORN_BISON_DAT}
  DEPENDS grmc ${VORN_VP_DAT} ${CMAKE_SOURCE_DIR}/yacc/meta/bison.grm
  COMMENT "Building the YACC meta-grammar tables bison.dat"
  VERBATIM)
add_custom_target(vorn_data ALL DEPENDS ${VORN_VP_DAT} ${VORN_BISON_DAT})

# The tips of the day, one text file per tip, in tips/ beside the program.
file(GLOB VORN_TIP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shell/tips/*.txt)
set(VORN_TIPS_OUT)
foreach(tip ${VORN_TIP_FILES})
  get_filename_component(name ${tip} NAME)
  add_custom_command(OUTPUT ${VORN_BIN_DIR}/tips/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tip} ${VORN_BIN_DIR}/tips/${name}
    DEPENDS ${tip} VERBATIM)
  list(APPEND VORN_TIPS_OUT ${VORN_BIN_DIR}/tips/${name})
endforeach()
add_custom_target(vorn_tips ALL DEPENDS ${VORN_TIPS_OUT})
add_dependencies(vorn_data vorn_tips)
