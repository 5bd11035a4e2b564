# Small helpers so each module's CMakeLists stays a few lines long.

# spindrift_library(NAME SOURCES ... DEPS ...): a static library rooted at the
# repository, so includes read "engine/core/scene.h".
function(spindrift_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# spindrift_test(NAME SOURCES ... DEPS ...): a GoogleTest binary registered with CTest.
function(spindrift_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  include(GoogleTest)
  # Tests keep the built tracks in a cache folder of the build, never the user's.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache)
endfunction()

# spindrift_bench(NAME SOURCES ... DEPS ...): a Google Benchmark binary (not a test).
function(spindrift_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# spindrift_forbid_link_cycles(PREFIX dir ...): fails the configure when the libraries
# named PREFIX* made in those directories link round in a circle, so the floors that
# docs/architecture.md gives them cannot quietly fold back.
function(spindrift_forbid_link_cycles prefix)
  foreach(dir ${ARGN})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      _spindrift_walk_links(${prefix} ${target} "")
    endforeach()
  endforeach()
endfunction()

function(_spindrift_walk_links prefix target path)
  if(target IN_LIST path)
    list(APPEND path ${target})
    list(JOIN path " -> " chain)
    message(FATAL_ERROR "Libraries that link round in a circle: ${chain}")
  endif()
  list(APPEND path ${target})
  get_target_property(deps ${target} LINK_LIBRARIES)
  if(NOT deps)
    return()
  endif()
  foreach(dep ${deps})
    if(TARGET ${dep} AND dep MATCHES "^${prefix}")
      _spindrift_walk_links(${prefix} ${dep} "${path}")
    endif()
  endforeach()
endfunction()
