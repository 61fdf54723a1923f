# The Debian package: cpack -G DEB in a build folder writes
# quelvora_<version>_<arch>.deb. The libraries' packages come from the
# binaries (dpkg-shlibdeps); the Qt SQLite driver is loaded at run time
# without being linked (progress.sqlite), so it is named here.
set(CPACK_PACKAGE_NAME quelvora)
set(CPACK_PACKAGE_VENDOR "The Quelvora developers")
set(CPACK_PACKAGE_CONTACT "The Quelvora developers <developers@quelvora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spanish verb database, drill and handouts")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quelvora keeps a database of Spanish verbs ready for drilling: a teacher or a\n"
       "student enters each verb with its English meaning, checks its computed\n"
       "conjugation, practises the forms with spaced repetition, and prints handouts,\n"
       "worksheets and flashcards. quelvora-conjugate is the same engine on the terminal.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quelvora.org")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
include(CPack)
