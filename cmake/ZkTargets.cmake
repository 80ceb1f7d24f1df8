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

