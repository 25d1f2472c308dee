# shipwright_library(<target> [DEPENDS <targets>...])
#   One static library made of every .cpp in the calling folder (new files are picked up on the
#   next build). Headers are included from the repository root: "platform/rtl/SysUtils.h".
function(shipwright_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)  # a folder with headers only, so far
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} ${scope} ${ARG_DEPENDS})
endfunction()

# shipwright_test(<library target> [DEPENDS <targets>...])
#   One GoogleTest program, tests_<library>, made of every .cpp in the calling folder; each test is
#   registered with CTest so that `ctest -j` runs them in parallel.
function(shipwright_test library)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${library})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${library} ${ARG_DEPENDS} test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    SHIPWRIGHT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SHIPWRIGHT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
