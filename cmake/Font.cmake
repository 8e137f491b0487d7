# The game's font is a free bold TrueType font from a Debian package, put into the asset folder
# under the file name the game loads (not committed: it belongs to its package).
set(QUILL_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    CACHE FILEPATH "Bold TrueType font installed as COUTURE-BLD.ttf")
set(QUILL_FONT_LICENSE "/usr/share/doc/fonts-dejavu-core/copyright")
if(EXISTS "${QUILL_FONT_SOURCE}")
  configure_file("${QUILL_FONT_SOURCE}" "${QUILL_ASSET_DIR}/COUTURE-BLD.ttf" COPYONLY)
  if(EXISTS "${QUILL_FONT_LICENSE}")
    configure_file("${QUILL_FONT_LICENSE}" "${QUILL_ASSET_DIR}/COUTURE-BLD.LICENSE" COPYONLY)
  endif()
else()
  message(WARNING "Font ${QUILL_FONT_SOURCE} not found (package fonts-dejavu-core); labels will be empty")
endif()
