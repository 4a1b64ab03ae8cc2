# Target helpers shared by every package and by the application.
#
# A library is every .cpp under its folder except the *_test.cpp files; its tests are one
# executable made of those *_test.cpp files. Sources are globbed so that adding a file
# needs no edit here.

# One precompiled header for the whole build, compiled once by oskel_pch and reused by every
# target: what matters to it (the standard, -fPIC, optimisation and debug flags) is the same
# everywhere, and what differs between targets (definitions, include folders) touches none of
# these headers. CMake adds -Winvalid-pch, so GCC says so should a target ever refuse it.
set(OSKEL_PCH_HEADERS
  <QString> <QStringList> <QList> <QHash> <QMap> <QVariant> <QDateTime> <QObject>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QRegularExpression>
  <memory> <optional> <vector> <string> <functional> <stdexcept>)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/oskel_pch.cpp"
  CONTENT "// The precompiled header's own target: compiles nothing else.\n")
add_library(oskel_pch OBJECT "${CMAKE_BINARY_DIR}/oskel_pch.cpp")
set_target_properties(oskel_pch PROPERTIES AUTOMOC OFF)
target_link_libraries(oskel_pch PRIVATE Qt6::Core)
target_precompile_headers(oskel_pch PRIVATE ${OSKEL_PCH_HEADERS})

function(oskel_precompile target)
  target_precompile_headers(${target} REUSE_FROM oskel_pch)
endfunction()

# oskel_collect_sources(<out-var> <dir> [EXCLUDE <regex>...])
function(oskel_collect_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  list(FILTER found EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER found EXCLUDE REGEX "/testdata/")
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${rx}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# oskel_add_library(<name> [SHARED] DIR <dir> [DEPS <targets>...] [EXCLUDE <regex>...])
function(oskel_add_library name)
  cmake_parse_arguments(ARG "SHARED" "DIR" "DEPS;EXCLUDE" ${ARGN})
  oskel_collect_sources(srcs "${ARG_DIR}" EXCLUDE ${ARG_EXCLUDE})
  if(ARG_SHARED)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  oskel_precompile(${name})
endfunction()

# oskel_add_tests(<name> DIR <dir> [FLAT] [DEPS <targets>...])
# Builds <name> from the *_test.cpp files under <dir> (only those directly in it with FLAT;
# nothing when there are none) and registers it with CTest. Tests run offscreen and find
# their fixtures beside them.
function(oskel_add_tests name)
  cmake_parse_arguments(ARG "FLAT" "DIR" "DEPS" ${ARGN})
  if(ARG_FLAT)
    file(GLOB tests CONFIGURE_DEPENDS "${ARG_DIR}/*_test.cpp")
  else()
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${ARG_DIR}/*_test.cpp")
  endif()
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests})
  # The common main starts the kill test's writer children, which live in oskel_testing.
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} oskel_testing_main oskel_testing)
  target_compile_definitions(${name} PRIVATE
    OSKEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    OSKEL_TESTDATA_DIR="${ARG_DIR}"
    OSKEL_SHARED_DIR="${CMAKE_SOURCE_DIR}/../shared"
    OSKEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  oskel_precompile(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OSKEL_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots"
    TIMEOUT 900)
endfunction()
