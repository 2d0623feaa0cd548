# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

function(dw_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# dw_library(name [PUBLIC libraries...] [PRIVATE libraries...])
# A library of every source in this folder and below it, main.cpp aside.
function(dw_library name)
  dw_folder_sources(sources)
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} ${ARGN})
endfunction()

# dw_program(name libraries...): a program made of this folder's main.cpp.
function(dw_program name)
  add_executable(${name} main.cpp)
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# dw_tests(label libraries...): the tests in this folder and below it, each run in its own process.
include(GoogleTest)
add_custom_target(test_programs)
function(dw_tests label)
  dw_folder_sources(sources)
  add_executable(${label}_tests ${sources})
  target_precompile_headers(${label}_tests REUSE_FROM precompiled)
  target_link_libraries(${label}_tests PRIVATE test_main ${ARGN})
  add_dependencies(test_programs ${label}_tests)
  gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES LABELS ${label})
endfunction()
