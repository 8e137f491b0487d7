# The Debian package, quillmoor_<version>_<arch>.deb, made by CPack from what `cmake --install`
# puts in place (scripts/package.sh). Its Depends are computed by dpkg-shlibdeps from the
# libraries the player links; Chipmunk2D is linked statically, so it is not among them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Quillmoor developers")
set(CPACK_PACKAGE_CONTACT "The Quillmoor developers <games@quillmoor.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pour fish into a jar, a casual physics puzzle")
set(CPACK_PACKAGE_DESCRIPTION
    "Slide across the jar to pour small fish into it, lift to drop the pour, and watch them\n"
    "puff up into puffer fish. Fill the jar to its three marks without spilling a fish off\n"
    "the table: fifty jars in level mode, and a 200-second time attack.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
# The package installs what the build made: packaging builds only the player, the man page and
# the screenshots it needs (scripts/package.sh), not every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
