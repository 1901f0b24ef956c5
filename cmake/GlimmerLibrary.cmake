# glimmer_library(<name> [DIRS <subfolders>...] [LINK <targets>...])
# One static library per subsystem, made of every .cpp in the listed
# subfolders ("." is the folder itself, the default). LINK states what the
# library builds on; the game's libraries may still call each other's shared
# state (Globals and the game-wide variables), so programs link them all as
# one group through glimmer_all.
function(glimmer_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${more})
  endforeach()
  # A program's entry point is never part of a library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    set_property(GLOBAL APPEND PROPERTY GLIMMER_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
  target_link_libraries(glimmer_all INTERFACE ${name})
endfunction()

# Links every game library as one group that the linker rescans, after all
# libraries are declared.
function(glimmer_link_all)
  get_property(libs GLOBAL PROPERTY GLIMMER_LIBRARIES)
  list(JOIN libs "," joined)
  target_link_libraries(glimmer_all INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  # The group drops its members' own dependencies (libxml2, ...) from the
  # link line, so programs get them here; they end up before the group, which
  # the toolchain's default --as-needed would ignore.
  foreach(lib IN LISTS libs)
    get_target_property(deps ${lib} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(NOT dep IN_LIST libs)
        target_link_libraries(glimmer_all INTERFACE ${dep})
      endif()
    endforeach()
  endforeach()
  target_link_options(glimmer_all INTERFACE "LINKER:--no-as-needed")
endfunction()
