# The three kinds of target. Each takes the sources of the folder that declares it, and of the
# folders below that do not declare a target of their own.

include(GoogleTest)

# Adds every folder under the given roots that has a CMakeLists.txt.
function(quorva_add_folders)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

function(quorva_own_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE lists CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    file(GLOB_RECURSE foreign ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${foreign} "")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quorva_runs(scene_test quorva_samples) has a program linked only once what those targets make is there: the files
# that it reads or the programs that it starts when it runs. Its compiles need none of it, so, unlike add_dependencies,
# they do not wait. A custom target names its files in QUORVA_PRODUCTS; another target is its own file. Each must be
# declared before.
function(quorva_runs target)
  foreach(dependency IN LISTS ARGN)
    get_target_property(products ${dependency} QUORVA_PRODUCTS)
    if(NOT products)
      set(products $<TARGET_FILE:${dependency}>)
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${products})
  endforeach()
endfunction()

# USES names our modules, LIBRARIES other CMake targets, PKG_CONFIG Debian's libraries, and HEADERS_OF Debian's
# libraries that the target opens itself when it first needs them, so that only their headers are used here. The last
# three stay private.
# A program also waits for the files that its modules name in QUORVA_RUNS_FILES (the player, for the module that
# starts it), as quorva_runs would have it. In the address-sanitized tree it holds the leak check's defaults.
function(quorva_link target)
  cmake_parse_arguments(arg "" "" "USES;LIBRARIES;PKG_CONFIG;HEADERS_OF" ${ARGN})
  list(TRANSFORM arg_USES PREPEND quorva_)
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "EXECUTABLE")
    foreach(module IN LISTS arg_USES)
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                   $<TARGET_GENEX_EVAL:${module},$<TARGET_PROPERTY:${module},QUORVA_RUNS_FILES>>)
    endforeach()
    if(QUORVA_SANITIZE)
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:quorva_leak_check_defaults>)
    endif()
  endif()
  if(arg_PKG_CONFIG)
    pkg_check_modules(${target}_pkg REQUIRED QUIET IMPORTED_TARGET ${arg_PKG_CONFIG})
    target_link_libraries(${target} PRIVATE PkgConfig::${target}_pkg)
  endif()
  if(arg_HEADERS_OF)
    pkg_check_modules(${target}_headers REQUIRED QUIET ${arg_HEADERS_OF})
    target_include_directories(${target} SYSTEM PRIVATE ${${target}_headers_INCLUDE_DIRS})
    target_compile_options(${target} PRIVATE ${${target}_headers_CFLAGS_OTHER})
  endif()
endfunction()

# quorva_module(scene USES reflect) declares the library quorva_scene: static in the optimised build, shared in the
# sanitized trees (see toolchain.cmake) but for the tests' own support, which holds GoogleTest's static library.
function(quorva_module name)
  quorva_own_sources(sources)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
    add_library(quorva_${name} STATIC ${sources})
  else()
    add_library(quorva_${name} ${QUORVA_MODULE_KIND} ${sources})
  endif()
  quorva_link(quorva_${name} ${ARGN})
  # Includes start at src/; those of test and sample code start at the project's root.
  target_include_directories(quorva_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_precompile_headers(quorva_${name} REUSE_FROM quorva_common_headers)
  # Each file of the sample generator is a recipe with helpers of its own, named alike from recipe to recipe.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/samples/")
    set_target_properties(quorva_${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  # The sanitized trees compile the modules of src/ in batches of sixteen: no two files of a module left in its batches
  # define the same private name, as tools/tidy, which reads each module's files as one batch, makes sure.
  if((QUORVA_SANITIZE OR QUORVA_THREAD_SANITIZE) AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/")
    set_target_properties(quorva_${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# The sanitized builds compile each target's files in batches, one file including several (a unity build): there
# most of a file's time goes into the headers that its neighbours parse too. quorva_compile_apart(a.cpp) leaves out
# a file of the folder that calls it whose private names (in an anonymous namespace) another file of its target also
# defines, as each file may. tools/tidy reads each target's other files as one batch, so a clash between two files
# shows there, whichever batches they fall in here.
function(quorva_compile_apart)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The optimised build compiles test programs at -O1, and the modules that they test at -O2: the tests' own code is
# checks and set-up, which compile about a sixth faster and run no slower that matters. With contraction off and no
# FMA on x86-64, their sums come out the same at either level. The precompiled headers of the tests are made alike.
function(quorva_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
endfunction()

# quorva_test(scene USES scene) declares the program scene_test; ctest runs each case in its own process.
# ctest runs as many cases side by side as there are processors, so each case's software renderer draws on
# RENDER_THREADS threads rather than on one for each processor, which would oversubscribe them all. By default it has
# none and rasterizes in the thread that draws (LP_NUM_THREADS=0); the processor time is about the same. With
# rasterizer threads, Debian 12's llvmpipe (Mesa 22.3) frees a fence wherever its last reference goes, which can be
# while the rasterizer thread that signalled it is still unlocking it; the GL layer keeps every batch of drawing behind
# a fence of its own until a later one has been seen drawn, so that no such reference is the last
# (src/platform/render/gl/batches.h).
# A program whose cases take minutes (or, under the sanitizers, minutes together) asks for threads and a COST, which
# ctest runs first when it has no times of its own yet (a fresh tree), so that the longest cases do not begin last;
# tools/run-shuffled reads both too.
#
# Under the address sanitizer ctest runs each program's cases together, in one process and shuffled, as the shuffled
# run does in the optimised build: most of a sanitized case's time went into what its fixture makes once a process (a
# take, a clip, a video), made again for each case. The optimised build still runs every case alone. CASES_APART keeps
# the cases of a program apart there too: one that starts the Java machine turns the leak check off for its process.
# SANITIZED_SHARDS splits a program whose cases take minutes together there into that many processes, each with its
# share of the cases (GoogleTest's shards), so that no one program is the whole length of the sanitized tests.
# Test programs are compiled in batches in every build, as the sanitized builds compile everything (a unity build):
# a test file is mostly the headers that its neighbours parse too, and nothing links against it, so a change to the
# code that it tests rebuilds no batch. COMPILE_APART compiles each of the program's files alone: its files give their
# private helpers the same names.
#
# PLAYER_APART says that each case drives the player in a process of its own (a console player), so that nothing the
# player holds outlives its case: the shuffled run, which goes over a program's cases twice to find what the first
# round left in its process, leaves such a program to the sanitized tests' one shuffled round.
#
# SUITE_TOGETHER names a suite whose cases all read what the suite sets up once a process (a run of the player that
# takes as long as all its checks): the optimised build runs that suite's cases together, in one process, as one test
# named after the suite, and every other case alone.
function(quorva_test name)
  cmake_parse_arguments(arg "CASES_APART;COMPILE_APART;PLAYER_APART" "RENDER_THREADS;COST;SANITIZED_SHARDS;SUITE_TOGETHER"
                        "" ${ARGN})
  if(NOT arg_RENDER_THREADS)
    set(arg_RENDER_THREADS 0)
  endif()
  if(NOT arg_COST)
    set(arg_COST 0)
  endif()
  quorva_own_sources(sources)
  add_executable(${name}_test ${sources} $<TARGET_OBJECTS:quorva_test_main>)
  quorva_link(${name}_test USES test_support LIBRARIES GTest::gmock ${arg_UNPARSED_ARGUMENTS})
  target_precompile_headers(${name}_test REUSE_FROM quorva_test_headers)
  quorva_test_code(${name}_test)
  if(arg_COMPILE_APART)
    set_target_properties(${name}_test PROPERTIES UNITY_BUILD OFF)
  elseif(NOT CMAKE_UNITY_BUILD)
    set_target_properties(${name}_test PROPERTIES UNITY_BUILD ON)
    target_compile_options(${name}_test PRIVATE -Wno-subobject-linkage) # See toolchain.cmake.
  endif()
  set(labels)
  if(arg_PLAYER_APART)
    set(labels LABELS player_apart)
  endif()
  set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test)
  if(QUORVA_SANITIZE AND NOT arg_CASES_APART)
    set(shards 1)
    if(arg_SANITIZED_SHARDS)
      set(shards ${arg_SANITIZED_SHARDS})
    endif()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      set(test ${name})
      if(shards GREATER 1)
        set(test ${name}.shard${shard})
      endif()
      add_test(NAME ${test} COMMAND ${name}_test --gtest_brief=1 --gtest_shuffle --gtest_random_seed=1)
      set_tests_properties(
        ${test} PROPERTIES ENVIRONMENT
                           "LP_NUM_THREADS=${arg_RENDER_THREADS};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}"
                           COST ${arg_COST} ${labels})
    endforeach()
  else()
    set(filter)
    if(arg_SUITE_TOGETHER)
      set(filter TEST_FILTER -${arg_SUITE_TOGETHER}.*)
      add_test(NAME ${name}.${arg_SUITE_TOGETHER} COMMAND ${name}_test --gtest_filter=${arg_SUITE_TOGETHER}.*)
      set_tests_properties(${name}.${arg_SUITE_TOGETHER} PROPERTIES ENVIRONMENT LP_NUM_THREADS=${arg_RENDER_THREADS}
                                                                    COST ${arg_COST} ${labels})
    endif()
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 120 ${filter} PROPERTIES ENVIRONMENT LP_NUM_THREADS=${arg_RENDER_THREADS}
                         COST ${arg_COST} ${labels})
  endif()
endfunction()

# quorva_bench(scene USES scene) declares the program scene_bench, which `make bench` builds and runs.
add_custom_target(benchmarks)
function(quorva_bench name)
  quorva_own_sources(sources)
  add_executable(${name}_bench EXCLUDE_FROM_ALL ${sources})
  quorva_link(${name}_bench USES bench_support LIBRARIES benchmark::benchmark ${ARGN})
  set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
  add_dependencies(benchmarks ${name}_bench)
endfunction()

# The standard library, glm and fmt are most of what a small file costs to compile, so they are compiled once.
function(quorva_precompile target)
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})

  # No two precompiled files are alike to the byte, so ccache is given this to hash instead.
  get_target_property(headers ${target} PRECOMPILE_HEADERS)
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${headers} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
endfunction()
quorva_precompile(quorva_common_headers)
quorva_precompile(quorva_test_headers <gmock/gmock.h> <gtest/gtest.h>)
quorva_test_code(quorva_test_headers)
target_link_libraries(quorva_test_headers PRIVATE GTest::gmock)
