# What the programs ship beside their code: data, help, desktop integration.
include(GNUInstallDirs)

# install_desktop_files(ID FOLDER MANPAGE): installs FOLDER's desktop entry ID.desktop,
# AppStream metainfo ID.metainfo.xml and scalable icon ID.svg, and the manual page
# MANPAGE compressed, where desktops and man look for them.
function(install_desktop_files id folder manpage)
  install(FILES ${folder}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${folder}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${folder}/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${manpage}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n -c '${folder}/${manpage}' > '${compressed}'"
    DEPENDS ${folder}/${manpage} VERBATIM)
  add_custom_target(${id}.manpage ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# ship_files(TARGET SHARE BASE FILES...): installs FILES, at their paths relative to
# BASE, under share/SHARE, and keeps copies laid out the same way beside TARGET's
# executable in the build tree; a changed file is copied again at the next build.
function(ship_files target share base)
  set(copies)
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH relative ${base} ${file})
    cmake_path(GET relative PARENT_PATH folder)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/${share}/${folder})
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${relative})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy} DEPENDS ${file} VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target}_shipped_files ALL DEPENDS ${copies})
  add_dependencies(${target} ${target}_shipped_files)
endfunction()
