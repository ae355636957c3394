# `cmake --install build --prefix <dir>` lays the program out as a desktop
# application, the way a distribution package would: the program with its
# PDF helper beside it (where the program looks for it first), the desktop
# entry, the icon in the hicolor theme's sizes and the compiled translation
# tables (the program carries them built in; the installed copies are for
# packagers and translation tools).
include(GNUInstallDirs)

install(TARGETS glimora glimora-pdf-helper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/com.tessoma.GlimoraPro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/hicolor/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/resources/brand/glimora-icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME com.tessoma.GlimoraPro.svg)
if(_qm_files)
  install(FILES ${_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/glimora/translations)
endif()
