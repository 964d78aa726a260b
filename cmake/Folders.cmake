# One static library per source folder. The folder's .cpp files are collected, so adding a unit
# needs no edit here; app/main.cpp belongs to the executable, not the library.
function(morvane_folder_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  else()
    # An empty library keeps the link graph whole until the folder gets its first unit.
    add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  endif()
endfunction()

# Tests of one folder build into one executable named <label>_tests and are run by CTest.
function(morvane_folder_tests label dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${label}_tests ${sources})
  target_link_libraries(${label}_tests PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${label}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${label}_tests WORKING_DIRECTORY ${MORVANE_BIN_DIR}
                       PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
