# Fails when a layer includes a header of a layer above it. The layers, from
# the bottom: runtime, engine, game, boot (the channel start-up builds Main).
# Only quoted includes are project headers; the first bad line of each file
# is reported with its file and line.
#
#   cmake -DSOURCE_DIR=<tree holding src/> -P cmake/CheckLayering.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(above_runtime "engine|game|boot")
set(above_engine "game|boot")
set(above_game "boot")

set(violations 0)
foreach(layer runtime engine game)
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp"
       "${SOURCE_DIR}/src/${layer}/*.inc")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above_${layer}})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
      string(STRIP "${line}" line)
      message(SEND_ERROR "${relative}: ${layer} includes a layer above it: ${line}")
      math(EXPR violations "${violations} + 1")
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up the layers")
endif()
message(STATUS "layering: every include points down")
