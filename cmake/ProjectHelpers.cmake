# Helpers shared by every folder of the project.

# Adds each listed folder; a listed folder without its CMakeLists.txt stops the configure step.
macro(vyx_add_subdirectories)
  foreach(_dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}: no CMakeLists.txt")
    endif()
    add_subdirectory(${_dir})
  endforeach()
endmacro()

# vyx_add_library(name SOURCES ... LIBS ...): a static library whose headers are
# included as "<folder>/<file>.h" from the project root.
function(vyx_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY VYX_PCH_LIBRARIES ${name})
  vyx_unity_build(${name})
endfunction()

# Unity builds: a target's sources compiled in batches, each batch one translation unit, so
# the headers they share are parsed and their inline code generated once per batch rather than
# once per file. -DVYX_UNITY=OFF compiles every file on its own (for checking that each file
# includes what it uses). A file that cannot share a batch (a file-local name another file of
# its target defines too) is kept out with vyx_unity_exclude(files...), in the folder that
# lists the file.
option(VYX_UNITY "Compile each target's sources in batches (unity build)" ON)
set(VYX_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")

macro(vyx_unity_exclude)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endmacro()

function(vyx_unity_build target)
  if(NOT VYX_UNITY)
    return()
  endif()
  # A target of one source gains nothing from a batch.
  get_target_property(_sources ${target} SOURCES)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH _sources _count)
  if(_count GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${VYX_UNITY_BATCH_SIZE})
  endif()
endfunction()

# vyx_add_test(name SOURCES ... LIBS ... LABELS ... [TIMEOUT s] [ENV ...]
#              [FUNCTION f ROWS r1 r2 ...] [PARTS part:f1,f2 ...]):
# one Qt Test executable registered with CTest. Tests run headless. With FUNCTION and
# ROWS each data row of that test function is a CTest test of its own, name_r1, ...; the
# test name_rows checks that the rows are exactly those of the function. With PARTS each
# part runs its test functions as a CTest test of its own, name_part, so that a file of
# slow functions runs in several pieces side by side; the test name_parts checks that the
# parts together run every test function once.
function(vyx_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT;FUNCTION" "SOURCES;LIBS;LABELS;ENV;ROWS;PARTS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Widgets and Network for every test: QtTest's headers depend on them, and one set of Qt
  # modules lets all tests share one precompiled header.
  # vyx_test_started_processes: what a test starts ends with it (tests/common/platform).
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets Qt6::Network vyx_test_started_processes ${T_LIBS})
  set_property(GLOBAL APPEND PROPERTY VYX_PCH_TESTS ${name})
  vyx_unity_build(${name})
  # moc reads this first: a test includes <QtTest>, whose module header pulls in every QtCore
  # header; moc needs none of them for a test class (it knows Q_OBJECT and the slot sections,
  # and still reads the project headers the test includes), and parsing them made moc the
  # slowest step of a test's build. The compiler still includes the module header.
  set(_moc_predefs ${PROJECT_BINARY_DIR}/moc_test_predefs.h)
  if(NOT EXISTS ${_moc_predefs})
    file(WRITE ${_moc_predefs} "#define QT_QTTEST_MODULE_H\n")
  endif()
  set_property(TARGET ${name} APPEND PROPERTY AUTOMOC_MOC_OPTIONS --include ${_moc_predefs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # A test compiles the same in every clone, so that the compiler cache serves a second clone:
  # it finds its folders when it runs (tests/common/platform/TestFolders.h), and __FILE__ (in
  # Qt Test's failure messages) names a source by its path below the source folder.
  target_compile_options(${name} PRIVATE -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
  # Qt Test's waits bounded by the clock: part of the shared precompiled header, else included
  # into every source of the test.
  if(NOT VYX_PCH)
    target_compile_options(${name} PRIVATE -include ${_VYX_TRY_WITHIN_TIME})
  endif()
  set(_tests "")
  set(_part_functions "")
  if(T_ROWS)
    foreach(_row ${T_ROWS})
      add_test(NAME ${name}_${_row} COMMAND ${name} "${T_FUNCTION}:${_row}")
      list(APPEND _tests ${name}_${_row})
    endforeach()
  elseif(T_PARTS)
    foreach(_part ${T_PARTS})
      if(NOT _part MATCHES "^([A-Za-z0-9_]+):(.+)$")
        message(FATAL_ERROR "${name}: a part is name:function,function,... (${_part})")
      endif()
      set(_part_name ${CMAKE_MATCH_1})
      string(REPLACE "," ";" _functions "${CMAKE_MATCH_2}")
      add_test(NAME ${name}_${_part_name} COMMAND ${name} ${_functions})
      list(APPEND _tests ${name}_${_part_name})
      list(APPEND _part_functions ${_functions})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(_tests ${name})
  endif()
  # The limits guard against a hang, not against a slow machine: a test that takes a minute
  # alone takes several beside other work (processors, disk, other servers). Qt Test's own
  # limit for one test function ends just before CTest's, so that a hang names its function.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set(_env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  math(EXPR _function_ms "(${T_TIMEOUT} - 30) * 1000")
  list(APPEND _env "QTEST_FUNCTION_TIMEOUT=${_function_ms}")
  # Under the sanitizers a finding ends the test with a failure; leaks are not checked,
  # as Qt and the Firebird client keep memory to the end of the process by design.
  if(VYX_SANITIZE)
    list(APPEND _env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1"
                     "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  endif()
  set(_fixtures "")
  # Tests of the embedded engine (and of the server, whose client side is the same library)
  # get the project's Firebird set-up: its own configuration folder and lock folder.
  if("db" IN_LIST T_LABELS OR "server" IN_LIST T_LABELS)
    vyx_firebird_test_fixtures()
    list(APPEND _env "FIREBIRD=${PROJECT_BINARY_DIR}/firebird/conf"
                     "FIREBIRD_LOCK=${PROJECT_BINARY_DIR}/firebird/lock")
    list(APPEND _fixtures vyx_firebird_env)
  endif()
  # Tests of the Firebird server: a private server runs while they run.
  if("server" IN_LIST T_LABELS)
    vyx_firebird_server_dir(_server_dir)
    list(APPEND _env "VYX_FB_SERVER_DIR=${_server_dir}")
    list(APPEND _fixtures vyx_firebird_server)
  endif()
  # CTest slots (scripts/test runs two per core): a test that mostly waits on simulated
  # devices or a server takes one, any other test two, a whole core.
  set(_slots 2)
  if("sim" IN_LIST T_LABELS OR "server" IN_LIST T_LABELS OR "demo" IN_LIST T_LABELS)
    set(_slots 1)
  endif()
  set_tests_properties(${_tests} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${T_TIMEOUT}
    PROCESSORS ${_slots}
    ENVIRONMENT "${_env};${T_ENV}")
  if(_fixtures)
    set_tests_properties(${_tests} PROPERTIES FIXTURES_REQUIRED "${_fixtures}")
  endif()
  if(T_ROWS)
    string(REPLACE ";" "," _rows "${T_ROWS}")
    add_test(NAME ${name}_rows
      COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}> -DFUNCTION=${T_FUNCTION} -DROWS=${_rows}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckTestRows.cmake)
    set_tests_properties(${name}_rows PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300 ENVIRONMENT "${_env}")
  endif()
  if(T_PARTS)
    string(REPLACE ";" "," _functions "${_part_functions}")
    add_test(NAME ${name}_parts
      COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}> -DFUNCTIONS=${_functions}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckTestRows.cmake)
    set_tests_properties(${name}_parts PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300 ENVIRONMENT "${_env}")
  endif()
endfunction()

# The private test server's folder. The server runs as user firebird, which may not reach the
# build folder (a home folder of mode 0700), so it lives under /tmp, one per build folder.
function(vyx_firebird_server_dir out)
  string(MD5 _hash "${PROJECT_BINARY_DIR}")
  string(SUBSTRING "${_hash}" 0 12 _hash)
  set(${out} "/tmp/vyx-fbserver-${_hash}" PARENT_SCOPE)
endfunction()

# The set-up tests the Firebird tests depend on (CTest fixtures), added once: the embedded
# engine's configuration (scripts/firebird-env) and the start and stop of the private server
# (scripts/firebird-server), run by the set-up's shell by its full path (VYX_BASH, tests/), never
# the first of its name on the user's PATH.
function(vyx_firebird_test_fixtures)
  if(NOT VYX_BASH)
    message(FATAL_ERROR "vyx_firebird_test_fixtures: VYX_BASH (tests/CMakeLists.txt) is not set")
  endif()
  get_property(_done GLOBAL PROPERTY VYX_FIREBIRD_FIXTURES)
  if(_done)
    return()
  endif()
  set_property(GLOBAL PROPERTY VYX_FIREBIRD_FIXTURES ON)
  add_test(NAME firebird_env_setup
    COMMAND /usr/bin/env VYX_FIREBIRD_HOME=${PROJECT_BINARY_DIR}/firebird
            ${VYX_BASH} -c ". '${PROJECT_SOURCE_DIR}/scripts/firebird-env'")
  set_tests_properties(firebird_env_setup PROPERTIES FIXTURES_SETUP vyx_firebird_env LABELS "db;server")
  vyx_firebird_server_dir(_server_dir)
  add_test(NAME firebird_server_start
    COMMAND /usr/bin/env VYX_FB_SERVER_DIR=${_server_dir}
            ${VYX_BASH} "${PROJECT_SOURCE_DIR}/scripts/firebird-server" start)
  set_tests_properties(firebird_server_start PROPERTIES FIXTURES_SETUP vyx_firebird_server LABELS server)
  add_test(NAME firebird_server_stop
    COMMAND /usr/bin/env VYX_FB_SERVER_DIR=${_server_dir}
            ${VYX_BASH} "${PROJECT_SOURCE_DIR}/scripts/firebird-server" stop)
  set_tests_properties(firebird_server_stop PROPERTIES FIXTURES_CLEANUP vyx_firebird_server LABELS server)
endfunction()

# Precompiled headers: the Qt and standard headers most sources include, compiled once per
# kind and shared (REUSE_FROM) by every library and test of that kind: QtCore libraries,
# libraries linking Qt Widgets, and the tests. Called once every folder is added.
# -DVYX_PCH=OFF builds without them.
option(VYX_PCH "Share precompiled Qt and standard headers between targets" ON)

set(_VYX_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QRegularExpression> <QString> <QStringList> <QTimer> <QVariant>)
set(_VYX_PCH_WIDGETS ${_VYX_PCH_CORE}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QHeaderView>
  <QLabel> <QLineEdit> <QPainter> <QPushButton> <QSpinBox> <QTableView> <QTableWidget>
  <QToolButton> <QVBoxLayout> <QWidget>)
# After <QtTest>: its QTRY_* waits bounded by the clock (the header says why). Named below the
# source folder, so that the precompiled header reads alike in every clone.
set(_VYX_TRY_WITHIN_TIME tests/common/platform/TryWithinTime.h)
set(_VYX_PCH_TEST ${_VYX_PCH_WIDGETS} <QtTest> <${_VYX_TRY_WITHIN_TIME}> <QTemporaryDir> <QProcess>)

# Sets out to the Qt6 modules target links, directly or through other libraries.
function(_vyx_qt_modules target out)
  get_property(_known GLOBAL PROPERTY _VYX_QT_MODULES_${target} SET)
  if(_known)
    get_property(_mods GLOBAL PROPERTY _VYX_QT_MODULES_${target})
    set(${out} "${_mods}" PARENT_SCOPE)
    return()
  endif()
  set(_mods "")
  get_target_property(_imported ${target} IMPORTED)
  set(_links "")
  if(NOT _imported)
    get_target_property(_links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(_interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(_lib IN LISTS _links _interface)
    if(_lib MATCHES "^Qt6::(.*)$")
      list(APPEND _mods ${CMAKE_MATCH_1})
      if(_lib STREQUAL "Qt6::Widgets")
        list(APPEND _mods Gui Core)
      elseif(_lib MATCHES "^Qt6::(Gui|Network|Test|SerialPort|Multimedia)$")
        list(APPEND _mods Core)
      endif()
    elseif(NOT _lib MATCHES "\\$<" AND TARGET ${_lib})
      _vyx_qt_modules(${_lib} _sub)
      list(APPEND _mods ${_sub})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _mods)
  set_property(GLOBAL PROPERTY _VYX_QT_MODULES_${target} "${_mods}")
  set(${out} "${_mods}" PARENT_SCOPE)
endfunction()

# A target that only builds one precompiled header for the others to reuse.
function(_vyx_pch_host name headers)
  set(_src ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "// Holds the shared precompiled header.\n")
  endif()
  add_library(${name} STATIC ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set(_list "")
  foreach(_h IN LISTS headers)
    list(APPEND _list "$<$<COMPILE_LANGUAGE:CXX>:${_h}>")
  endforeach()
  target_precompile_headers(${name} PRIVATE ${_list})
endfunction()

function(vyx_precompiled_headers)
  if(NOT VYX_PCH)
    return()
  endif()
  _vyx_pch_host(vyx_pch_core "${_VYX_PCH_CORE}" Qt6::Core)
  _vyx_pch_host(vyx_pch_widgets "${_VYX_PCH_WIDGETS}" Qt6::Widgets)
  _vyx_pch_host(vyx_pch_test "${_VYX_PCH_TEST}" Qt6::Test Qt6::Widgets Qt6::Network)
  target_include_directories(vyx_pch_test PRIVATE ${PROJECT_SOURCE_DIR})
  # ccache caches a compilation that uses a precompiled header only with this sloppiness
  # (it still hashes the header itself); without it every such compilation is a miss.
  set(_launcher "")
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    find_program(VYX_ENV_PROGRAM env REQUIRED)
    set(_launcher ${VYX_ENV_PROGRAM}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  get_property(_libs GLOBAL PROPERTY VYX_PCH_LIBRARIES)
  get_property(_tests GLOBAL PROPERTY VYX_PCH_TESTS)
  if(_launcher)
    foreach(_target IN LISTS _libs _tests)
      set_property(TARGET ${_target} PROPERTY CXX_COMPILER_LAUNCHER ${_launcher})
    endforeach()
    # The headers themselves are made with the old one removed first (cmake/fresh-pch), so that
    # a built tree and a fresh clone cache them alike.
    foreach(_host IN ITEMS vyx_pch_core vyx_pch_widgets vyx_pch_test)
      set_property(TARGET ${_host} PROPERTY CXX_COMPILER_LAUNCHER
        ${PROJECT_SOURCE_DIR}/cmake/fresh-pch ${_launcher})
    endforeach()
  endif()
  foreach(_lib IN LISTS _libs)
    _vyx_qt_modules(${_lib} _mods)
    if("Widgets" IN_LIST _mods)
      target_precompile_headers(${_lib} REUSE_FROM vyx_pch_widgets)
    elseif("Core" IN_LIST _mods)
      target_precompile_headers(${_lib} REUSE_FROM vyx_pch_core)
    endif()
  endforeach()
  foreach(_test IN LISTS _tests)
    target_precompile_headers(${_test} REUSE_FROM vyx_pch_test)
    # A test's moc file is all but empty (its classes' moc output is included by its source):
    # loading the header would cost more than compiling it.
    get_target_property(_bin ${_test} BINARY_DIR)
    set_source_files_properties(${_bin}/${_test}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${_test} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
