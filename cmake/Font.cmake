# The game's font is a free bold TrueType font from a Debian package (Comfortaa Bold, from
# fonts-comfortaa, SIL Open Font Licence), put into the asset folder under the file name the game
# loads (not committed: it belongs to its package). The asset generator draws the text inside
# pictures with the same file.
set(QUILL_GAME_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
    CACHE FILEPATH "Bold TrueType font installed as COUTURE-BLD.ttf")
set(QUILL_GAME_FONT_LICENSE "/usr/share/doc/fonts-comfortaa/copyright")
if(EXISTS "${QUILL_GAME_FONT}")
  configure_file("${QUILL_GAME_FONT}" "${QUILL_ASSET_DIR}/COUTURE-BLD.ttf" COPYONLY)
  if(EXISTS "${QUILL_GAME_FONT_LICENSE}")
    configure_file("${QUILL_GAME_FONT_LICENSE}" "${QUILL_ASSET_DIR}/COUTURE-BLD.LICENSE" COPYONLY)
  endif()
else()
  message(WARNING "Font ${QUILL_GAME_FONT} not found (package fonts-comfortaa); labels will be empty")
endif()
