# Where `cmake --install` puts the player and its data: the player in bin/, the game's data (the
# asset folder) in share/quillmoor/. The player finds its data from its own place, so the path
# between the two is compiled in (QUILL_DATA_FROM_PROGRAM) and stays right under any prefix.
include(GNUInstallDirs)
set(QUILL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/quillmoor")
file(RELATIVE_PATH QUILL_DATA_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${QUILL_INSTALL_DATADIR}")
# The game's name on the desktop (reverse-DNS): its menu entry, icons and AppStream file are
# named after it. The icons are generated with the assets (tools/assetgen) into QUILL_ICON_DIR.
set(QUILL_APP_ID "org.quillmoor.Quillmoor")
set(QUILL_ICON_DIR "${PROJECT_SOURCE_DIR}/packaging/icons")
