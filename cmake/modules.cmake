# spruce_library(<name> <folder> [<library>...]): every source under the folder, as one library.
function(spruce_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The test programs that are also run under the thread sanitizer.
set(SPRUCE_THREADED engine monetization services)
add_custom_target(threaded-tests)

# spruce_tests(<name> <folder> [<library>...]): every source under the folder, as the test program <name>-tests.
function(spruce_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name}-tests ${sources})
  target_link_libraries(${name}-tests PRIVATE test-support GTest::gmock_main ${ARGN})
  set(label ${name})
  if(name IN_LIST SPRUCE_THREADED)
    add_dependencies(threaded-tests ${name}-tests)
    set(label ${name}-threaded)
  endif()
  gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${label})
endfunction()
