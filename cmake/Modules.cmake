# A module is one folder of sources built as one static library. Each runtime
# folder is its own module so a change in one folder rebuilds and relinks only
# what depends on it; the layer libraries (rt, engine, ...) gather them. With
# RECURSE the module takes the folders below DIR as well, for a layer whose
# folders call each other too much to be split into libraries. With FOLDERS
# and FILES it takes only those folders of DIR (with what lies below them) and
# those files of DIR itself, for a layer that one tree holds two halves of.
#
#   tovan_module(NAME DIR [RECURSE] [FOLDERS dir...] [FILES file...] [DEPS target...])
function(tovan_module name dir)
  cmake_parse_arguments(M "RECURSE" "" "FOLDERS;FILES;DEPS" ${ARGN})
  if(M_FOLDERS OR M_FILES)
    set(sources)
    foreach(folder ${M_FOLDERS})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/${folder}/*.cpp)
      list(APPEND sources ${found})
    endforeach()
    foreach(file ${M_FILES})
      list(APPEND sources ${dir}/${file})
    endforeach()
  elseif(M_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    tovan_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# One test executable per source folder: tests/X/Y/*Test.cpp becomes test_X_Y,
# registered with CTest case by case; with RECURSE it takes the folders below,
# with FOLDERS the named folders below DIR (their own files only). Each
# program costs its link and a batch's share of what every test file
# instantiates again, in both the release and the sanitizer build, whatever
# its size, so a folder of a file or two joins its neighbours' program. Each
# is built by the target tovan_all_tests, which the sanitizer build asks for
# rather than everything, and uses the tests' shared precompiled headers.
# COST (seconds, a guess) makes CTest start a program's long cases first, so
# they do not run alone at the end of a parallel suite. Every case runs with
# the environment TOVAN_TEST_ENV gives (the scratch home) and needs the
# fixtures TOVAN_TEST_FIXTURES name (the check that the real home is left
# alone). Every program also gets a test for each seed of
# TOVAN_SHUFFLE_SEEDS, NAME_shuffled_1, NAME_shuffled_2, ...: one case in N of
# the program (SHUFFLED N; 1, all of them, unless given; 0, none) as one
# process, in the order that seed shuffles, which fails when a case leaves
# state that a later one trips on. The seeds are fixed, so a failure shows
# again on the next run; each seed takes the next share of the cases, so two
# seeds see twice as many.
#
#   tovan_tests(DIR [RECURSE] [FOLDERS dir...] [LABELS label...] [COST seconds]
#               [SHUFFLED parts] DEPS target...)
function(tovan_tests dir)
  cmake_parse_arguments(T "RECURSE" "COST;SHUFFLED" "DEPS;LABELS;FOLDERS" ${ARGN})
  if(T_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  foreach(folder ${T_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${folder}/*.cpp)
    if(NOT found)
      message(FATAL_ERROR "tovan_tests: ${dir}/${folder} holds no tests")
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} tovan_test_support GTest::gmock GTest::gtest_main)
  tovan_test_paths(${name})
  if(TOVAN_PCH)
    # The shared headers were compiled with the flags of the whole game
    # (the libraries' feature macros among them), and a compiler uses them
    # only where those flags are the same, so every test takes them.
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:tovan_test_pch,INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:tovan_test_pch,INTERFACE_COMPILE_OPTIONS>)
    tovan_precompile_reuse(${name} tovan_test_pch)
  endif()
  tovan_unity(${name})
  add_dependencies(tovan_all_tests ${name})
  set(props ENVIRONMENT "TOVAN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if(TOVAN_TEST_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED "${TOVAN_TEST_FIXTURES}")
  endif()
  if(NOT DEFINED T_SHUFFLED)
    set(T_SHUFFLED 1)
  endif()
  if(T_SHUFFLED GREATER 0)
    if(NOT TOVAN_SHUFFLE_SEEDS)
      message(FATAL_ERROR "tovan_tests: the shuffled checks need TOVAN_SHUFFLE_SEEDS")
    endif()
    # The k-th seed runs the cases whose index in the program's list leaves
    # k - 1 over parts; started first, as it takes as long as they do together.
    set(shard 0)
    foreach(seed ${TOVAN_SHUFFLE_SEEDS})
      math(EXPR number "${shard} + 1")
      math(EXPR index "${shard} % ${T_SHUFFLED}")
      add_test(NAME ${name}_shuffled_${number} COMMAND ${TOVAN_TEST_ENV}
        GTEST_TOTAL_SHARDS=${T_SHUFFLED} GTEST_SHARD_INDEX=${index}
        $<TARGET_FILE:${name}> --gtest_shuffle --gtest_random_seed=${seed})
      set_tests_properties(${name}_shuffled_${number} PROPERTIES ${props} COST 1000)
      set(shard ${number})
    endforeach()
  endif()
  if(T_COST)
    list(APPEND props COST ${T_COST})
  endif()
  # The environment comes in front of the program's command line, in the
  # listing of its cases and in each case: a list of variables does not
  # reach the discovered tests as a property.
  if(TOVAN_TEST_ENV)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${TOVAN_TEST_ENV}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${props})
endfunction()

# Tests find the checkout and the demo art by TOVAN_SOURCE_DIR and
# TOVAN_DEMO_DIR. Without precompiled headers they come from a header of the
# build tree that every file of TARGET is given (-include), not from its
# command line: the compiler cache keys each compile on its command line but
# on its preprocessed text only when that differs, so only the files that use
# them are tied to the checkout's path, and a clone elsewhere reuses the rest.
# A precompiled header must come before anything else, so with them they stay
# definitions.
#
#   tovan_test_paths(TARGET)
function(tovan_test_paths target)
  if(TOVAN_PCH)
    target_compile_definitions(${target} PRIVATE TOVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                 TOVAN_DEMO_DIR="${TOVAN_DEMO_DIR}")
    return()
  endif()
  set(header ${CMAKE_BINARY_DIR}/TovanTestPaths.h)
  file(CONFIGURE OUTPUT ${header} CONTENT
    "#define TOVAN_SOURCE_DIR \"@PROJECT_SOURCE_DIR@\"\n#define TOVAN_DEMO_DIR \"@TOVAN_DEMO_DIR@\"\n" @ONLY)
  target_compile_options(${target} PRIVATE -include ${header})
endfunction()

# The link of the stub and of the movie modules, which the dynamic linker
# maps into every client: their export tables hold only what modules share
# (cmake/LocalWeak.py), and lld keeps the start-up code (the static
# initialisers), the cold paths and the rest of the code in separate runs
# (GNU ld's own layout does so already), so the code of one screen lies on
# fewer pages. The sanitizer and fuzz builds keep the plain link: their
# runtimes are not linked for size.
#
#   tovan_client_link(TARGET)
function(tovan_client_link target)
  if(TOVAN_SANITIZE OR FUZZ)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER
    "${Python3_EXECUTABLE};${PROJECT_SOURCE_DIR}/cmake/LocalWeak.py;${CMAKE_NM}")
  if(TOVAN_HAVE_LLD)
    target_link_options(${target} PRIVATE -Wl,-z,keep-text-section-prefix -Wl,-O2)
  endif()
endfunction()
