# Warnings for every target of the project.
function(zk_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wshadow
    -Woverloaded-virtual -Wnon-virtual-dtor -Wimplicit-fallthrough -Wformat=2)
endfunction()

# The Big5 execution character set for every unit of TARGET (game code), so
# that its narrow literals are Big5 at run time, as in the original. It is an
# option of the target rather than of each source: units with options of
# their own are left out of the unity sources (ZK_UNITY_BUILD) and of the
# precompiled header. A unit of another character set in such a target, or a
# game unit in a target of the default one, carries its option itself
# (zk_sources); the clang build (the Big5 copies) drops them all.
set(ZK_BIG5_CHARSET "-fexec-charset=CP950")
set(ZK_PLAIN_CHARSET "-fexec-charset=UTF-8")
function(zk_big5 target)
  set_property(TARGET ${target} PROPERTY ZK_BIG5 ON)
  target_compile_options(${target} PRIVATE ${ZK_BIG5_CHARSET})
endfunction()

# Adds every .cpp of the calling folder to TARGET: game code (GAME) in the
# Big5 character set, the rest in the default one, each unit with its own
# option where the target's (zk_big5) is the other.
function(zk_sources target)
  cmake_parse_arguments(ARG "GAME" "" "" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    target_sources(${target} PRIVATE ${srcs})
    get_target_property(big5 ${target} ZK_BIG5)
    if(ARG_GAME AND NOT big5)
      set_source_files_properties(${srcs} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS ${ZK_BIG5_CHARSET})
    elseif(big5 AND NOT ARG_GAME)
      set_source_files_properties(${srcs} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS ${ZK_PLAIN_CHARSET})
    endif()
  endif()
endfunction()

# Unity builds: each target's units compiled a batch at a time, as one unit
# that includes them (CMake's UNITY_BUILD), which parses their common headers
# once a batch. A unit's batch is fixed by its place among all the target's
# sources, so that a unit kept out of the batches (zk_unity_skip: names of its
# own that clash with a neighbour's) leaves the others' batches as they were.
# Units with options of their own compile alone. The Big5 copies (clang) are
# batched as their originals, once they have been swapped in.
option(ZK_UNITY_BUILD "Compile each target's units in batches (unity sources)" ON)
set(ZK_UNITY_BATCH 12)

# Keeps the SOURCES (paths relative to the top folder) of TARGET out of its
# unity batches.
function(zk_unity_skip target)
  foreach(src ${ARGN})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${src} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(zk_unity_targets out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zk_unity_targets(more ${sub})
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every unit of every target its batch; run once all targets are made.
function(zk_unity_batches)
  zk_unity_targets(targets ${PROJECT_SOURCE_DIR})
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(place 0)
    foreach(src ${sources})
      if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
      get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      get_source_file_property(alone ${abs} TARGET_DIRECTORY ${target} ZK_UNITY_ALONE)
      if(options OR alone)
        continue()
      endif()
      get_source_file_property(skip ${abs} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
      if(NOT skip)
        math(EXPR batch "${place} / ${ZK_UNITY_BATCH}")
        set_source_files_properties(${abs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP batch_${batch})
      endif()
      math(EXPR place "${place} + 1")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()
if(ZK_UNITY_BUILD AND NOT ZK_BIG5_COPIES)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zk_unity_batches)
endif()

# With ZK_PRECOMPILED_HEADERS, a precompiled header of HEADERS for TARGET,
# once its sources are all added. The engine core's header (Core.h) is the
# one nearly every unit includes, and parsing it is most of a small unit's
# compile. gcc takes a precompiled header only in units of the execution
# character set it was made with, the target's: a unit with a character set
# of its own (zk_sources) is compiled without it. The clang build (the Big5
# copies) knows one character set: every unit takes it.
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
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(others "")
  foreach(src ${sources})
    if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
    get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    if(options MATCHES "-fexec-charset=")
      list(APPEND others ${abs})
    endif()
  endforeach()
  if(others)
    set_source_files_properties(${others} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
