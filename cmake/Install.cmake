# What `cmake --install` puts under the prefix: the executable, the data it reads, the
# desktop's entry, icons and metainfo, and the licence. Only the data dataDir()'s readers
# open is installed (tracks, tuning, settings), not the sources beside it in content/.
install(TARGETS spindrift RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(folder data settings tracks/data)
  install(DIRECTORY content/${folder}/ DESTINATION ${SPINDRIFT_INSTALL_DATADIR}/${folder}
          FILES_MATCHING PATTERN "*.json")
endforeach()
# The texts, one file per language.
install(DIRECTORY content/data/texts/ DESTINATION ${SPINDRIFT_INSTALL_DATADIR}/data/texts
        FILES_MATCHING PATTERN "*.txt")

# The desktop entry and the metainfo take the app's id in their names and the version.
set(SPINDRIFT_DESKTOP_FILE ${PROJECT_BINARY_DIR}/desktop/${SPINDRIFT_APP_ID}.desktop)
set(SPINDRIFT_METAINFO_FILE ${PROJECT_BINARY_DIR}/desktop/${SPINDRIFT_APP_ID}.metainfo.xml)
configure_file(desktop/spindrift.desktop.in ${SPINDRIFT_DESKTOP_FILE} @ONLY)
configure_file(desktop/spindrift.metainfo.xml.in ${SPINDRIFT_METAINFO_FILE} @ONLY)
install(FILES ${SPINDRIFT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SPINDRIFT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are the game's own drawing, made by make_icons at build time in the icon
# theme's layout.
# The icons are the game's own drawing, made by make_icons at build time in the icon
# theme's layout. Installed by name, so an icon of an older name left in the build
# folder stays there.
set(SPINDRIFT_ICON_DIR ${PROJECT_BINARY_DIR}/desktop/icons)
set(icon_files "")
foreach(size 16 32 48 64 128 256)
  set(icon ${size}x${size}/apps/${SPINDRIFT_APP_ID}.png)
  list(APPEND icon_files ${SPINDRIFT_ICON_DIR}/${icon})
  install(FILES ${SPINDRIFT_ICON_DIR}/${icon}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icons ${SPINDRIFT_ICON_DIR} ${SPINDRIFT_APP_ID}
  DEPENDS make_icons
  COMMENT "Drawing the desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})

# Debian looks for a package's licence as doc/<package>/copyright.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
