# Checks that every include of the game's code points down the graph the
# build declares. Run as a test:
#   cmake -DSOURCE_DIR=<tree> -DGRAPH=<build>/include_graph.cmake -P IncludeGraph.cmake
# GRAPH sets GRAPH_FOLDERS (one folder per library, relative to the tree) and,
# for each folder, GRAPH_ALLOWED_<folder with / as _>: the folders whose
# headers its files may include (its own and every library below it).
# Drawn by top-level folder, the includes point down the floors too: a
# top-level folder stands on the floor of its highest library, and its files
# include only folders on lower floors (or their own).
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

# The top-level folders, lowest floor first.
set(floors)
foreach(folder IN LISTS GRAPH_FOLDERS)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(REMOVE_ITEM floors "${top}")
  list(APPEND floors "${top}")
endforeach()

# The library folder a path belongs to: the longest folder that starts it.
function(owner_of path out)
  set(best "")
  foreach(folder IN LISTS GRAPH_FOLDERS)
    string(LENGTH "${folder}" len)
    string(LENGTH "${best}" best_len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL folder AND len GREATER best_len)
      string(SUBSTRING "${path}/" ${len} 1 next)
      if(next STREQUAL "/")
        set(best "${folder}")
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults 0)
foreach(folder IN LISTS GRAPH_FOLDERS)
  string(REPLACE "/" "_" key "${folder}")
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    owner_of("${file}" file_owner)
    if(NOT file_owner STREQUAL folder)
      continue()  # a subfolder that is a library of its own
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
      owner_of("${header}" header_owner)
      if(header_owner STREQUAL "")
        continue()  # not one of the game's libraries
      endif()
      if(NOT header_owner IN_LIST GRAPH_ALLOWED_${key})
        message(SEND_ERROR "${file} includes ${header}: ${folder}/ may include only ${GRAPH_ALLOWED_${key}}")
        math(EXPR faults "${faults} + 1")
      endif()
      string(REGEX REPLACE "/.*" "" file_top "${file}")
      string(REGEX REPLACE "/.*" "" header_top "${header}")
      list(FIND floors "${file_top}" file_floor)
      list(FIND floors "${header_top}" header_floor)
      if(NOT file_top STREQUAL header_top AND NOT header_floor LESS file_floor)
        message(SEND_ERROR "${file} includes ${header}: ${header_top}/ stands above ${file_top}/ (floors, lowest first: ${floors})")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up or sideways the declared graph")
endif()
message(STATUS "every include points down the declared graph")
