# Outside libraries. Each is found once here, REQUIRED: a missing one stops the configure
# step. A folder links the target it needs.

# libmodbus: the second, independent MODBUS RTU peer of the tests (target PkgConfig::MODBUS).
find_package(PkgConfig REQUIRED)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)

# Firebird client API: no CMake package and no pkg-config file exists.
find_path(FIREBIRD_INCLUDE_DIR ibase.h PATH_SUFFIXES firebird)
find_library(FIREBIRD_LIBRARY NAMES fbclient)
if(NOT FIREBIRD_INCLUDE_DIR OR NOT FIREBIRD_LIBRARY)
  message(FATAL_ERROR "The Firebird client API (ibase.h and libfbclient) was not found: "
                      "install firebird-dev (scripts/bootstrap does).")
endif()
add_library(Firebird::fbclient UNKNOWN IMPORTED)
set_target_properties(Firebird::fbclient PROPERTIES
  IMPORTED_LOCATION ${FIREBIRD_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${FIREBIRD_INCLUDE_DIR})

# The Qt 6 build of QCustomPlot (the package "QCustomPlot" is the Qt 5 build): target
# QCustomPlotQt6::QCustomPlotQt6.
find_package(QCustomPlotQt6 REQUIRED)

# QuaZip (Qt 6 build): the data-log zip archives (target QuaZip::QuaZip).
find_package(QuaZip-Qt6 REQUIRED)
