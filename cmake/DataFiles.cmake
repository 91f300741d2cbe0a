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
add_custom_target(vorn_data ALL DEPENDS ${VORN_VP_DAT})
