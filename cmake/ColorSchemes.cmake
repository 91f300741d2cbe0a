# The web page colour schemes that ship with the program: export/Colors/*.ini
# go to bin/Colors beside the program.
vorn_ship_files(vorn_colors "export/Colors/*.ini" Colors)
