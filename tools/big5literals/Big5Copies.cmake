# The Big5 copies: clang knows no execution character set but UTF-8, so with
# ZK_BIG5_COPIES every source that the tree compiles with
# -fexec-charset=CP950 is compiled instead from its copy below
# <build>/big5 (same relative path), written by big5literals, and without
# that option. Every header is copied there too, and the copies' folders come
# first on every include path, so that a header's literals are Big5 as well
# and a copy's neighbours are found beside it. The copies are refreshed on
# every build (only changed ones are rewritten); -ffile-prefix-map points
# __FILE__ and the debug information back at the originals, whose lines the
# copies keep.
#
# The swap runs when the top folder has defined every target; the unity
# batches are made after it.
option(ZK_BIG5_COPIES "Compile the game's sources from copies with Big5 escapes (for clang)" OFF)

# Every build-system target defined in DIR and the folders below it.
function(zk_big5_all_targets out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zk_big5_all_targets(more ${sub})
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A list of include folders with each folder of the source tree preceded by
# its copy.
function(zk_big5_include_dirs out mirror)
  set(result "")
  foreach(dir ${ARGN})
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${dir}" NORMALIZE in_source)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${dir}" NORMALIZE in_build)
    if(in_source AND NOT in_build AND NOT dir MATCHES "^\\$<")
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
      list(APPEND result ${mirror}/${rel})
    endif()
    list(APPEND result ${dir})
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Swaps the Big5-compiled sources of TARGET for their copies; appends their
# relative paths to the variable named by PATHS_VAR. A unit is Big5 with its
# target's option (zk_big5) unless it has the default set of its own, or
# with its own option; both options are dropped.
function(zk_big5_swap_sources target mirror paths_var)
  get_target_property(big5_target ${target} ZK_BIG5)
  get_target_property(target_options ${target} COMPILE_OPTIONS)
  if(target_options)
    list(REMOVE_ITEM target_options ${ZK_BIG5_CHARSET})
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "${target_options}")
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(swapped "")
  set(paths ${${paths_var}})
  foreach(src ${sources})
    if(src MATCHES "^\\$<")
      list(APPEND swapped ${src})
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE abs)
    get_source_file_property(options ${abs} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    if(NOT options)
      set(options "")
    endif()
    # A unit with options of its own compiles alone in the g++ build and
    # takes no place among the batched: so too here, where its options go.
    set(alone OFF)
    if(options)
      set(alone ON)
    endif()
    # A unit compiled from the tree finds the tree's headers beside it and
    # the copies through the include path: batched with others it would meet
    # both forms of a header, so it compiles alone.
    if(ZK_PLAIN_CHARSET IN_LIST options)
      list(REMOVE_ITEM options ${ZK_PLAIN_CHARSET})
      set_source_files_properties(${abs} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${options}" SKIP_UNITY_BUILD_INCLUSION ON ZK_UNITY_ALONE ${alone})
      list(APPEND swapped ${src})
      continue()
    endif()
    if(NOT abs MATCHES "\\.cpp$" OR (NOT big5_target AND NOT ZK_BIG5_CHARSET IN_LIST options))
      set_source_files_properties(${abs} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON ZK_UNITY_ALONE ${alone})
      list(APPEND swapped ${src})
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    list(REMOVE_ITEM options ${ZK_BIG5_CHARSET})
    get_source_file_property(skip ${abs} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    set_source_files_properties(${mirror}/${rel} TARGET_DIRECTORY ${target}
      PROPERTIES GENERATED TRUE SKIP_UNITY_BUILD_INCLUSION "${skip}" ZK_UNITY_ALONE ${alone})
    # Options of its own keep a unit out of the unity batches: only a unit
    # that has some gets them.
    if(options)
      set_source_files_properties(${mirror}/${rel} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${options}")
    endif()
    list(APPEND swapped ${mirror}/${rel})
    list(APPEND paths ${rel})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${swapped})
  set(${paths_var} ${paths} PARENT_SCOPE)
endfunction()

function(zk_big5_copies)
  set(mirror ${CMAKE_BINARY_DIR}/big5)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/*.h ${CMAKE_SOURCE_DIR}/*.inc)
  list(FILTER headers EXCLUDE REGEX "^(build|\\.git)/")
  set(copied "")
  zk_big5_all_targets(targets ${CMAKE_SOURCE_DIR})
  set(compiled "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY" OR target STREQUAL "big5literals")
      continue()
    endif()
    # An interface library compiles nothing, but its folders come before the
    # tree's too: a header found through them would otherwise be the tree's,
    # and its neighbours with it, beside their copies.
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
      if(dirs)
        zk_big5_include_dirs(dirs ${mirror} ${dirs})
        set_property(TARGET ${target} PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${dirs}")
      endif()
      continue()
    endif()
    zk_big5_swap_sources(${target} ${mirror} copied)
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${target} ${property})
      if(dirs)
        zk_big5_include_dirs(dirs ${mirror} ${dirs})
        set_property(TARGET ${target} PROPERTY ${property} "${dirs}")
      endif()
    endforeach()
    target_compile_options(${target} PRIVATE -ffile-prefix-map=${mirror}=${CMAKE_SOURCE_DIR})
    list(APPEND compiled ${target})
  endforeach()
  list(APPEND copied ${headers})
  list(REMOVE_DUPLICATES copied)
  list(JOIN copied "\n" listing)
  file(WRITE ${mirror}/copies.txt "${listing}\n")
  list(TRANSFORM copied PREPEND ${mirror}/ OUTPUT_VARIABLE byproducts)
  add_custom_target(big5_copies
    COMMAND big5literals --mirror ${CMAKE_SOURCE_DIR} ${mirror} ${mirror}/copies.txt
    BYPRODUCTS ${byproducts}
    COMMENT "Big5 copies of the sources"
    VERBATIM)
  foreach(target ${compiled})
    add_dependencies(${target} big5_copies)
  endforeach()
  # The batches are the originals' (a copy keeps its original's place and
  # its mark when kept out of them).
  if(ZK_UNITY_BUILD)
    zk_unity_batches()
  endif()
endfunction()

if(ZK_BIG5_COPIES)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zk_big5_copies)
endif()
