# Precompiled headers. Two thirds of a game or test source's compile time is
# parsing the standard library, GoogleTest and the runtime's base headers,
# the same in every file, so each big target parses them once.
#
# Only headers of the layers below the game, which the game's features do not
# change, are precompiled: a change to a game header rebuilds what includes
# it, as without them. The model's set has no display header, the view's
# adds the display, text and skin classes nearly every screen includes. All
# test executables share one precompiled set, made by tovan_test_pch
# (tests/CMakeLists.txt), so a new test folder costs no header build of its
# own.
#
# GCC's precompiled headers differ from build to build, and the compiler
# cache keys a source on the header it was built with, so a new build tree
# misses the cache for these targets; TOVAN_PCH=OFF builds without them.
option(TOVAN_PCH "Build the game and test targets with precompiled headers" ON)

set(TOVAN_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
  <set> <string> <string_view> <unordered_map> <utility> <vector>)
set(TOVAN_PCH_MODEL
  ${TOVAN_PCH_STD}
  [["runtime/value/Value.h"]] [["runtime/value/Object.h"]] [["runtime/io/Log.h"]]
  [["engine/event/EventName.h"]] [["engine/event/EventManager.h"]])
set(TOVAN_PCH_VIEW
  ${TOVAN_PCH_MODEL}
  [["runtime/display/DisplayObjectContainer.h"]] [["runtime/display/MovieClip.h"]]
  [["runtime/display/Sprite.h"]] [["runtime/text/TextField.h"]] [["runtime/skin/ClassRegistry.h"]]
  [["engine/touch/Touch.h"]] [["engine/system/StageManager.h"]])
set(TOVAN_PCH_TEST
  ${TOVAN_PCH_VIEW} <filesystem> <gtest/gtest.h> <gmock/gmock.h>
  [["runtime/loop/RunLoop.h"]] [["runtime/display/Stage.h"]] [["runtime/codec/Json.h"]])

#   tovan_precompile(TARGET SET)   SET is MODEL, VIEW or TEST
function(tovan_precompile target set)
  if(TOVAN_PCH)
    target_precompile_headers(${target} PRIVATE ${TOVAN_PCH_${set}})
  endif()
endfunction()

#   tovan_precompile_reuse(TARGET FROM)
function(tovan_precompile_reuse target from)
  if(TOVAN_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
