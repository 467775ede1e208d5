# What `cmake --install` puts where, and the Debian package `cpack -G DEB` builds from it:
# both programs, the desktop program's printing library and the export's English texts, the desktop entry, the
# software-centre entry, the file types, their thumbnailer, the program icon, the manual
# pages, the shell completion and the package's documents.
include(GNUInstallDirs)

install(TARGETS zelbanje zelbanje-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop program loads its printing library from here at the first print, and
# zelbanje-export its English texts when they are asked for.
install(TARGETS zelbanje-printing zelbanje-words LIBRARY DESTINATION ${ZELBANJE_PRIVATE_LIBDIR})
# zelbanje-export hands what Qt draws and --print to its companions, found beside it or here.
install(TARGETS zelbanje-export-qt zelbanje-export-print RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zelbanje)
# The desktop entry is named after the software-centre id, as AppStream expects.
install(FILES ${PROJECT_SOURCE_DIR}/resources/si.zelbanje.Zelbanje.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/si.zelbanje.Zelbanje.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The shared MIME database takes one file per package, named after it.
install(FILES ${PROJECT_SOURCE_DIR}/resources/zelbanje-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME zelbanje.xml)
# File managers draw the files' thumbnails with zelbanje-export --thumbnail.
install(FILES ${PROJECT_SOURCE_DIR}/resources/zelbanje.thumbnailer
        DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
# The desktop entry's Icon=zelbanje, found in the hicolor theme: the program's own icon and
# its enlargements.
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/_SorvelinIcon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME zelbanje.png)
foreach(size 64x64 128x128)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/hicolor/${size}/zelbanje.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()

# The manual pages, compressed as Debian wants them (-9, no name or time stamp inside):
# zelbanje(1) from its source, zelbanje-export(1) from the command's own --help. A sanitizer
# build installs nothing and would run the command under its checks, so it makes neither.
if(NOT ZELBANJE_SANITIZE)
  set(man_dir ${PROJECT_BINARY_DIR}/man)
  add_custom_command(
    OUTPUT ${man_dir}/zelbanje.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/zelbanje.1 > ${man_dir}/zelbanje.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/zelbanje.1 VERBATIM)
  add_custom_command(
    OUTPUT ${man_dir}/zelbanje-export.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/help_to_man.sh $<TARGET_FILE:zelbanje-export>
            ${PROJECT_VERSION} > ${man_dir}/zelbanje-export.1
    COMMAND gzip -9n -f ${man_dir}/zelbanje-export.1
    DEPENDS zelbanje-export ${PROJECT_SOURCE_DIR}/packaging/help_to_man.sh VERBATIM)
  set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
  add_custom_command(
    OUTPUT ${changelog_gz}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog_gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
  add_custom_target(zelbanje_documents ALL DEPENDS ${man_dir}/zelbanje.1.gz
                    ${man_dir}/zelbanje-export.1.gz ${changelog_gz})
  install(FILES ${man_dir}/zelbanje.1.gz ${man_dir}/zelbanje-export.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${changelog_gz} ${PROJECT_SOURCE_DIR}/packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelbanje)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zelbanje-export.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME zelbanje-export)
endif()

set(CPACK_PACKAGE_NAME zelbanje)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelbanje")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dimensioning and printing of school technical drawings")
# The lines after the summary, of at most 80 characters each.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Zelbanje opens 2D drawings exported as text (.vor) or from CAD programs\n"
       "(.dxf), lets pupils add dimensions with the mouse, fill in the title block,\n"
       "save the work (.zel) and print the sheet with a frame and the school title\n"
       "block. The interface is Slovenian.\n"
       "\n"
       "zelbanje-export converts and renders the files without a display, and\n"
       "compares a class's dimensioning with the teacher's key.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zelbanje developers <zelbanje@zelbanje.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; the fonts are looked up by name at run time, so
# nothing links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-osifont, fonts-liberation2")
# Qt's own dialogs in Slovenian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
