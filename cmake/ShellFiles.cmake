# The desktop entry and the MIME package of the program's two file types,
# beside the program for packagers. (The program writes its own copies,
# with its real path, into the user's data folder when it registers them.)
foreach(name vorn-parser-builder.desktop vorn-parser-builder.xml)
  configure_file(${CMAKE_SOURCE_DIR}/shell/data/${name} ${VORN_BIN_DIR}/${name} COPYONLY)
endforeach()
