# Fails when a source file includes a header of a layer above its own.
#
#   cmake -DORVANE_SRC=<folder holding the layer folders> -P CheckLayers.cmake
#
# Every level may include its own level and those below it (the layers of ARCHITECTURE.md,
# bottom first). platform/qt renders the control model: it includes the model, and only it and
# main() include Qt or platform/qt headers. A relative include that climbs out of its folder is
# refused, since it would bypass the rule.
cmake_minimum_required(VERSION 3.25)

if(NOT ORVANE_SRC)
  message(FATAL_ERROR "CheckLayers: ORVANE_SRC is not set")
endif()

set(layer_dirs platform/forms platform/services platform/qt geometry datamodel graphics
               fileformats engines processing datasheet app)
set(level_platform/forms 0)
set(level_platform/services 0)
set(level_platform/qt 0)
set(level_geometry 1)
set(level_datamodel 1)
set(level_graphics 2)
set(level_fileformats 2)
set(level_engines 2)
set(level_processing 3)
set(level_datasheet 4)
set(level_app 5)

set(faults "")
foreach(dir IN LISTS layer_dirs)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       "${ORVANE_SRC}/${dir}/*.h" "${ORVANE_SRC}/${dir}/*.cpp")
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel "${ORVANE_SRC}" "${f}")
    set(qt_allowed FALSE)
    if(dir STREQUAL "platform/qt" OR rel STREQUAL "app/main.cpp")
      set(qt_allowed TRUE)
    endif()
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        if(target MATCHES "(^|/)\\.\\./")
          list(APPEND faults "${rel} includes ${target} (a relative path out of its folder)")
          continue()
        endif()
        set(target_dir "")
        foreach(d IN LISTS layer_dirs)
          string(LENGTH "${d}/" n)
          string(SUBSTRING "${target}" 0 ${n} head)
          if(head STREQUAL "${d}/")
            set(target_dir "${d}")
          endif()
        endforeach()
        if(target_dir STREQUAL "")
          continue()  # a header beside the file
        endif()
        if(target_dir STREQUAL "platform/qt" AND NOT qt_allowed)
          list(APPEND faults "${rel} includes ${target} (the Qt backend is wired in by main() only)")
        elseif(${level_${target_dir}} GREATER ${level_${dir}})
          list(APPEND faults "${rel} includes ${target} (${target_dir} is above ${dir})")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9_/]*)>" AND NOT qt_allowed)
        list(APPEND faults "${rel} includes <${CMAKE_MATCH_1}> (only platform/qt and main() include Qt)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
