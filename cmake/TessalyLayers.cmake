# Each layer owns its CMakeLists.txt. A misspelt or missing layer folder stops the configure
# step: a layer that is silently skipped leaves its code and its tests out of the build.
function(tessaly_add_layers base)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${base}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "Layer folder ${base}/${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${base}/${dir} ${CMAKE_BINARY_DIR}/${base}/${dir})
  endforeach()
endfunction()

# Stops the configure step when a folder under `base` holds a layer the list leaves out, so a
# new layer is never dropped from the build by a list that did not name it.
function(tessaly_check_listed_layers base)
  file(GLOB_RECURSE found RELATIVE ${CMAKE_SOURCE_DIR}/${base}
       ${CMAKE_SOURCE_DIR}/${base}/*/CMakeLists.txt)
  foreach(file IN LISTS found)
    get_filename_component(dir ${file} DIRECTORY)
    if(NOT dir IN_LIST ARGN)
      message(FATAL_ERROR "Layer folder ${base}/${dir} is not in the layer list")
    endif()
  endforeach()
endfunction()
