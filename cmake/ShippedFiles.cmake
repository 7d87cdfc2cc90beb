# What the programs ship beside their code: data, help, desktop integration.
include(GNUInstallDirs)

# install_program(TARGET NAME [FOLDER]): installs TARGET's executable as FOLDER/NAME,
# by default bin/NAME. An install that strips (cmake --install --strip, the package)
# strips it as Debian does: the debug information and the sections a program does not
# need at run time.
function(install_program target name)
  set(folder ${CMAKE_INSTALL_BINDIR})
  if(ARGC GREATER 2)
    set(folder ${ARGV2})
  endif()
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${folder} RENAME ${name})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note --strip-unneeded
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/${name}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()

# install_desktop_files(ID FOLDER MANPAGE): installs FOLDER's desktop entry ID.desktop,
# AppStream metainfo ID.metainfo.xml and scalable icon ID.svg, and the manual page
# MANPAGE compressed, where desktops and man look for them. The metainfo and the
# manual page are made from their .in files with the package's version and date.
function(install_desktop_files id folder manpage)
  install(FILES ${folder}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${folder}/${id}.metainfo.xml.in ${id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${folder}/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  configure_file(${folder}/${manpage}.in ${manpage} @ONLY)
  install_compressed(${CMAKE_CURRENT_BINARY_DIR}/${manpage} ${CMAKE_INSTALL_MANDIR}/man1 ${manpage}.gz)
endfunction()

# install_compressed(FILE DESTINATION NAME): installs FILE compressed as DESTINATION/NAME,
# reproducibly (no name or time stamp in the gzip header).
function(install_compressed file destination name)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n -c '${file}' > '${compressed}'"
    DEPENDS ${file} VERBATIM)
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(${target}_compressed ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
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
