# Where an install puts things (GNUInstallDirs: bin/, share/ ... under the prefix), set
# before the modules so the data folder's search (content/files) can be baked in.
# GNUInstallDirs names the doc folder after the project; the package is lower-case.
set(CMAKE_INSTALL_DOCDIR "share/doc/spindrift" CACHE PATH "Documentation and licences")
include(GNUInstallDirs)

# The game's data under the prefix, and the same seen from the installed executable.
set(SPINDRIFT_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/spindrift")
file(RELATIVE_PATH SPINDRIFT_DATADIR_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/spindrift")

# The desktop's name for the game: its .desktop file, icon and metainfo all carry it.
set(SPINDRIFT_APP_ID "org.spindrift.spindrift")
