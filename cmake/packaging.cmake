# What `cmake --install` puts where, and the Debian package `cpack -G DEB` builds from it:
# both programs, the desktop entry, the file types and the program icon.
include(GNUInstallDirs)

install(TARGETS zelbanje zelbanje-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# zelbanje-export hands --print to its printing companion, found beside it or here.
install(TARGETS zelbanje-export-print RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zelbanje)
install(FILES ${PROJECT_SOURCE_DIR}/resources/zelbanje.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The shared MIME database takes one file per package, named after it.
install(FILES ${PROJECT_SOURCE_DIR}/resources/zelbanje-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME zelbanje.xml)
# The desktop entry's Icon=zelbanje, found in the hicolor theme: the program's own icon and
# its enlargements.
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/_SorvelinIcon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME zelbanje.png)
foreach(size 64x64 128x128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/hicolor/${size}/zelbanje.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME zelbanje)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelbanje")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dimensioning and printing of school technical drawings")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Zelbanje opens 2D drawings exported as text (.vor), lets pupils add dimensions with the "
       "mouse, fill in the title block, save the work (.zel) and print the sheet with a frame "
       "and the school title block. zelbanje-export converts and renders the files without a "
       "display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelbanje developers <zelbanje@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; the fonts are looked up by name at run time, so
# nothing links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-osifont, fonts-liberation2")
# Qt's own dialogs in Slovenian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
