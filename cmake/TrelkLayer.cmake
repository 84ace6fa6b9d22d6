# One layer = one folder = one static library. Sources are collected from the folder so a new
# file needs no list edit; CONFIGURE_DEPENDS makes the build notice added files.
function(trelk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TRELK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(trelk_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    # A layer that has no code yet still links the layers below it for its users.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  trelk_warnings(${name})
endfunction()

# One GoogleTest program per layer, from the folder tests/<layer>, linked to the layer's library
# (named after the layer unless LIBRARY names another).
function(trelk_layer_tests layer)
  cmake_parse_arguments(ARG "" "LIBRARY" "" ${ARGN})
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY ${layer})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${layer}_tests ${sources})
  target_link_libraries(${layer}_tests PRIVATE ${ARG_LIBRARY} testsupport GTest::gtest GTest::gtest_main)
  trelk_warnings(${layer}_tests)
  # NO_PRETTY_VALUES: a test's name is its case name, never the printed bytes of its parameter.
  gtest_discover_tests(${layer}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
