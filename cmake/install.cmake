# `cmake --install build --prefix <dir>` lays the program out as a desktop
# application, the way a distribution package would: the program with its
# PDF helper beside it (where the program looks for it first), the desktop
# entry, the icon in the hicolor theme's sizes and the compiled translation
# tables (the program carries them built in; the installed copies are for
# packagers and translation tools). Qt's own tables for the nine languages
# (its dialogs, text fields' menus and key names) are copied beside them
# from the Qt the program was built with; the program reads Qt's folder
# first and these copies when that folder lacks them.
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

set(_qt_translations_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
set(_qt_qm_files)
foreach(_code en es zh_CN ko ja de fr pt_BR it)
  if(EXISTS "${_qt_translations_dir}/qtbase_${_code}.qm")
    list(APPEND _qt_qm_files "${_qt_translations_dir}/qtbase_${_code}.qm")
  endif()
endforeach()
if(_qt_qm_files)
  install(FILES ${_qt_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/glimora/translations)
else()
  message(WARNING "Qt's own translations (qtbase_*.qm) were not found in ${_qt_translations_dir}; "
                  "the installed program shows Qt's dialogs in English unless Qt's folder has them at run time.")
endif()
