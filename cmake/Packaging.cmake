# `cmake --install` lays the game out as bin/dustwater beside share/dustwater/ (the baked files),
# which is where the program looks when it finds no data folder beside itself. `cpack` wraps the same
# tree in a Debian package with a menu entry and an icon.
include(GNUInstallDirs)

install(TARGETS dustwater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dustwater
        PATTERN ".*" EXCLUDE)
install(FILES packaging/dustwater.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/dustwater.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon ${PROJECT_BINARY_DIR}/packaging/dustwater.png)
add_custom_command(OUTPUT ${icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND ${RSVG_CONVERT} -w 256 -h 256 ${PROJECT_SOURCE_DIR}/packaging/dustwater.svg -o ${icon}
  DEPENDS packaging/dustwater.svg)
add_custom_target(icon ALL DEPENDS ${icon})
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dustwater)
set(CPACK_PACKAGE_VENDOR "The Dustwater developers")
set(CPACK_PACKAGE_CONTACT "The Dustwater developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A single-player 3D western action game")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries that the program links against become the package's dependencies. The window's
# GL loader is opened at run time (on X11 through GLX), so it and the software renderer are named
# here: the game then runs on a machine without a graphics driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A program whose relative relocations are packed needs a C library of 2.36 or later, which the
# libraries' own list does not tell.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libglx-mesa0, libgl1-mesa-dri, libegl1, libegl-mesa0, libc6 (>= 2.36)")
set(CPACK_STRIP_FILES ON)
include(CPack)
