# Fails when a layer includes a header of a layer above it. The layers, from
# the bottom: runtime, engine, game, boot (the channel start-up builds Main).
# Inside the game the models (game/data, game/server, game/manager and the top
# files but Main and the load screen) lie below the views (game/view, Main,
# LoadAssetScreen): a model shows nothing itself, it raises a hub event.
# The managers stand on both sides of the models: the store and the tables
# (game/manager/store) below them, naming no model, and the registries that
# list the models and the tables (game/manager/registry) above them, named by
# no model; so the model folders and the managers' include no circle.
# Only quoted includes are project headers; every bad line is reported with
# its file, and each rule checked is named in a status line.
#
#   cmake -DSOURCE_DIR=<tree holding src/> -P cmake/CheckLayering.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(violations 0)

# Reports each include of a header matching above in files.
function(check_includes rule files above)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above})")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
      string(STRIP "${line}" line)
      message(SEND_ERROR "${relative}: ${rule}: ${line}")
      math(EXPR violations "${violations} + 1")
    endforeach()
  endforeach()
  set(violations ${violations} PARENT_SCOPE)
  message(STATUS "layering: checked that ${rule}")
endfunction()

function(sources_under out)
  set(found)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE part "${SOURCE_DIR}/src/${dir}/*.h" "${SOURCE_DIR}/src/${dir}/*.cpp"
         "${SOURCE_DIR}/src/${dir}/*.inc")
    list(APPEND found ${part})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

sources_under(runtime_files runtime)
check_includes("runtime includes no engine, game or boot header" "${runtime_files}" "(engine|game|boot)/")
sources_under(engine_files engine)
check_includes("engine includes no game or boot header" "${engine_files}" "(game|boot)/")
sources_under(game_files game)
check_includes("game includes no boot header" "${game_files}" "boot/")

# The models: their folders and every top file of the game but the views'.
sources_under(model_files game/data game/server game/manager)
file(GLOB top_files "${SOURCE_DIR}/src/game/*.h" "${SOURCE_DIR}/src/game/*.cpp" "${SOURCE_DIR}/src/game/*.inc")
list(FILTER top_files EXCLUDE REGEX "/src/game/(Main|LoadAssetScreen)\\.[a-z]+$")
list(APPEND model_files ${top_files})
check_includes("models include no view header (game/view, game/Main.h, game/LoadAssetScreen.h)"
               "${model_files}" "game/(view/|Main\\.h\"|LoadAssetScreen\\.h\")")

sources_under(store_files game/manager/store)
check_includes("the store and the tables include no model or registry header (game/data, game/server, game/manager/registry)"
               "${store_files}" "game/(data|server|manager/registry)/")
sources_under(below_registry_files game/data game/server)
check_includes("models include no registry header (game/manager/registry)" "${below_registry_files}"
               "game/manager/registry/")

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) point up the layers")
endif()
message(STATUS "layering: every include points down")
