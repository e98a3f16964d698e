# Adds every source file below the calling folder to `target`.
function(varnoth_folder_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Adds each folder directly below `parent` that has a CMakeLists.txt.
function(varnoth_add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Makes the calling folder the library `varnoth_<name>`. Its include path shows this one folder of src/, so a layer
# can include only itself and the layers that it links.
function(varnoth_layer name)
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${name} SYMBOLIC)
  add_library(varnoth_${name} STATIC)
  target_include_directories(varnoth_${name} PUBLIC ${view})
  varnoth_keep_whole(varnoth_${name})
endfunction()

# Components register themselves from objects that nothing else refers to, which the linker would otherwise drop.
function(varnoth_keep_whole library)
  set_property(GLOBAL APPEND PROPERTY VARNOTH_WHOLE_LIBRARIES ${library})
endfunction()

# Links every library that registers components whole into the program `name`.
function(varnoth_link_whole name)
  get_property(whole GLOBAL PROPERTY VARNOTH_WHOLE_LIBRARIES)
  foreach(library IN LISTS whole)
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
  endforeach()
endfunction()

# Creates the program `name` from every source file below the calling folder, or from SOURCES, linked to LIBRARIES.
function(varnoth_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  if(NOT arg_SOURCES)
    varnoth_folder_sources(${name})
  endif()
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  # A program may be defined before some of the layers that it links, so their list is read once all are known.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL varnoth_link_whole [[${name}]])")
  # Stack traces take their names from the dynamic symbol table.
  set_property(TARGET ${name} PROPERTY ENABLE_EXPORTS ON)
endfunction()

# Creates the test program `<name>-tests` from the calling folder. Each test case runs in a process of its own.
function(varnoth_tests name)
  varnoth_program(${name}-tests LIBRARIES ${ARGN})
  gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()
