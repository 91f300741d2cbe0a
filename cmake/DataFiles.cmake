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

# Copies the files that pattern (below the source folder) matches into
# bin/folder beside the program, through target, made fresh with vorn_data.
function(vorn_ship_files target pattern folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pattern})
  set(outputs)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    set(output ${VORN_BIN_DIR}/${folder}/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
      DEPENDS ${source} VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  add_dependencies(vorn_data ${target})
endfunction()

# The tips of the day, one text file per tip, in tips/ beside the program.
vorn_ship_files(vorn_tips "shell/tips/*.txt" tips)
