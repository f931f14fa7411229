# What `cmake --install` puts where: the programs under bin, the game's data under
# share/tessaly, and the desktop's menu entry, icons, AppStream metadata and manual pages.
set(TESSALY_APP_ID org.tessaly.Tessaly)
set(TESSALY_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaly)

install(TARGETS tessaly tessaly-solve tessaly-gen-deals RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The built resource folder as the game reads it. Fonts are links to the Debian font files they
# were copied from (below); the content server's theme pictures go only with the server.
install(DIRECTORY ${TESSALY_RESOURCE_DIR}/ DESTINATION ${TESSALY_DATA_DESTINATION}
  PATTERN Fonts EXCLUDE
  PATTERN ServerThemes EXCLUDE)
install(FILES ${TESSALY_RESOURCE_DIR}/Fonts/fonts.txt DESTINATION ${TESSALY_DATA_DESTINATION}/Fonts)

# One link per font of tools/artgen/fonts.txt, pointing at the system font it copies at build
# time: the package depends on the font packages instead of carrying 40 MB of copies.
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/artgen/fonts.txt font_lines REGEX "^[^#]")
foreach(line IN LISTS font_lines)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 font_name)
  list(GET fields 1 font_source)
  set(font_link "${TESSALY_DATA_DESTINATION}/Fonts/${font_name}")
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${font_link}\")
    message(STATUS \"Installing: \${link} -> ${font_source}\")
    get_filename_component(folder \"\${link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK \"${font_source}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")")
endforeach()

install(DIRECTORY ${TESSALY_RESOURCE_DIR}/Icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
configure_file(${CMAKE_SOURCE_DIR}/dist/${TESSALY_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${TESSALY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TESSALY_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TESSALY_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages, with the version filled in.
set(VERSION ${PROJECT_VERSION})
foreach(page tessaly.6 tessaly-solve.1 tessaly-gen-deals.1 tessaly-content.1)
  configure_file(${CMAKE_SOURCE_DIR}/dist/man/${page} ${CMAKE_BINARY_DIR}/dist/man/${page} @ONLY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/dist/man/tessaly.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/dist/man/tessaly-solve.1 ${CMAKE_BINARY_DIR}/dist/man/tessaly-gen-deals.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The content server, when this tree has it, with the theme pictures it packs.
if(TARGET tessaly-content)
  install(TARGETS tessaly-content RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${TESSALY_RESOURCE_DIR}/ServerThemes DESTINATION ${TESSALY_DATA_DESTINATION})
  install(FILES ${CMAKE_BINARY_DIR}/dist/man/tessaly-content.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
