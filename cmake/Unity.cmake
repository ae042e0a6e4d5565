# Unity builds. A game or test source spends most of its compile time on what
# every file of its target instantiates again (the containers, std::function,
# GoogleTest's and the hub's templates); compiled a batch at a time, each is
# instantiated and optimised once per batch. Every module (tovan_module) and
# test program (tovan_tests) takes it; the tools, a file or two each, do not.
#
# A batch sees every file-local name of its files at once, so the batches are
# made by UnityClashes.py: two files of one batch that define the same helper
# have it renamed for the second where that is safe and are kept apart where
# not, and a file whose `using namespace` or macro would reach its neighbours
# is compiled alone. A file that must stay alone for another reason is named in
# TOVAN_UNITY_ALONE.
#
# A batch is rebuilt whenever any of its files changes, so an edit-and-rebuild
# loop is faster without: TOVAN_UNITY is for a build of everything (scripts/test).
option(TOVAN_UNITY "Build the game, engine and test targets in unity batches" OFF)
set(TOVAN_UNITY_BATCH 8 CACHE STRING "Most sources in one unity batch")
if(TOVAN_UNITY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# Files compiled alone all the same, relative to the top. ModuleSignature is
# built into the signer's library as well: alone, a program that links both
# takes one copy of it; inside a batch it would come in again with the
# batch's other files. SubBufferCopy reaches the X11 headers through
# SDL_syswm.h, whose macros (Status, None, Bool) would rename its neighbours'
# types.
set(TOVAN_UNITY_ALONE src/boot/ModuleSignature.cpp src/runtime/app/SubBufferCopy.cpp)

# Each batch is a file of the build tree that includes its sources by paths
# relative to itself, so a batch reads the same in every checkout and the
# compiler cache (its base folder the checkout) gives a new clone what an
# earlier one built. CMake's own batches name the sources by absolute path.
#
#   tovan_unity(TARGET)   in the folder that made TARGET
function(tovan_unity target)
  if(NOT TOVAN_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  set(paths)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(path MATCHES "\\.cpp$" AND NOT relative IN_LIST TOVAN_UNITY_ALONE)
      list(APPEND paths ${path})
    endif()
  endforeach()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.unity-sources)
  list(JOIN paths "\n" text)
  file(WRITE ${list_file} "${text}\n")
  set(unity_folder ${CMAKE_CURRENT_BINARY_DIR}/unity)
  # The script writes the batch files, each only when it changes, so a new
  # configure rebuilds no batch.
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/UnityClashes.py ${list_file} ${TOVAN_UNITY_BATCH}
            ${unity_folder} ${target}
    OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cmake/UnityClashes.py could not batch ${target}")
  endif()
  string(REPLACE "\n" ";" batches "${batches}")
  set(batched)
  set(numbers)
  foreach(line ${batches})
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 batch)
    list(GET fields 1 path)
    list(APPEND batched ${path})
    list(APPEND numbers ${batch})
  endforeach()
  list(REMOVE_DUPLICATES numbers)
  set(kept)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT path IN_LIST batched)
      list(APPEND kept ${source})
    endif()
  endforeach()
  foreach(batch ${numbers})
    list(APPEND kept ${unity_folder}/${target}_${batch}.cpp)
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
endfunction()
