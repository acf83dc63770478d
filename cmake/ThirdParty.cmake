# Outside libraries. Each is found once here; a folder links the target it needs.

# Firebird client API: no CMake package and no pkg-config file exists.
find_path(FIREBIRD_INCLUDE_DIR ibase.h PATH_SUFFIXES firebird)
find_library(FIREBIRD_LIBRARY NAMES fbclient)
if(FIREBIRD_INCLUDE_DIR AND FIREBIRD_LIBRARY AND NOT TARGET Firebird::fbclient)
  add_library(Firebird::fbclient UNKNOWN IMPORTED)
  set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION ${FIREBIRD_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FIREBIRD_INCLUDE_DIR})
endif()

find_package(QuaZip-Qt6 QUIET)
# The Qt 6 build of QCustomPlot (the package "QCustomPlot" is the Qt 5 build): target
# QCustomPlotQt6::QCustomPlotQt6.
find_package(QCustomPlotQt6 QUIET)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(MODBUS QUIET IMPORTED_TARGET libmodbus)
endif()
