# Warnings for every target of the project.
function(zk_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wshadow
    -Woverloaded-virtual -Wnon-virtual-dtor -Wimplicit-fallthrough -Wformat=2)
endfunction()

# Adds every .cpp of the calling folder to TARGET. Game code (GAME) is compiled
# with the Big5 execution character set so that its narrow literals are Big5 at
# run time, as in the original.
function(zk_sources target)
  cmake_parse_arguments(ARG "GAME" "" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    target_sources(${target} PRIVATE ${srcs})
    if(ARG_GAME)
      set_source_files_properties(${srcs} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "-fexec-charset=CP950")
    endif()
  endif()
endfunction()


# With ZK_PRECOMPILED_HEADERS, a precompiled header of HEADERS for TARGET,
# once its sources are all added. The engine core's header (Core.h) is the
# one nearly every unit includes, and parsing it is most of a small unit's
# compile. gcc takes a precompiled header only in units of the execution
# character set it was made with, so it is made with that of most of the
# target's units (the Big5 set of the game's code, or the default), and the
# others are compiled without it. The clang build (the Big5 copies) knows one
# character set: every unit takes it.
# It is off: with the standard library's headers precompiled, g++ 12 no
# longer keeps its -Warray-bounds false positives inside them quiet (the
# inlined std::string concatenation of a few percent of the units), and
# -Werror stops the build there.
option(ZK_PRECOMPILED_HEADERS "Precompile the engine core's header (g++ 12: see zk_precompile)" OFF)
function(zk_precompile target)
  if(NOT ZK_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  if(ZK_BIG5_COPIES)
    return()
  endif()
  set(charset "-fexec-charset=CP950")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(big5 "")
  set(plain "")
  foreach(src ${sources})
    if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
    get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    if(options AND charset IN_LIST options)
      list(APPEND big5 ${abs})
    else()
      list(APPEND plain ${abs})
    endif()
  endforeach()
  list(LENGTH big5 big5_count)
  list(LENGTH plain plain_count)
  if(big5_count GREATER plain_count)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/CMakeFiles/${target}.dir/cmake_pch.hxx.cxx
      TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS ${charset})
    set(others ${plain})
  else()
    set(others ${big5})
  endif()
  if(others)
    set_source_files_properties(${others} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
