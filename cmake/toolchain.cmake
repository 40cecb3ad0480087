# How every file of the project is compiled and linked.

option(QUORVA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(QUORVA_THREAD_SANITIZE "Build with the thread sanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON) # Every module also goes into libquorva.so.
# The optimised build links each program from static modules, hiding all but what libquorva.so exports. The sanitized
# trees make each module a shared library instead, which their programs share: linked statically, every test program
# held its own sanitized copy of every module that it uses (4.1 GB of 5.9 in the address sanitizer's tree), and its
# link read them all again. A shared module's names are all visible, as the modules above it call into it.
# They all lie in the tree's lib/, as the player finds its installation (the folder with assets/) upward from the file
# that holds its code: from a module's own folder of the tree it would take a module named assets for it.
if(QUORVA_SANITIZE OR QUORVA_THREAD_SANITIZE)
  set(QUORVA_MODULE_KIND SHARED)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
else()
  set(QUORVA_MODULE_KIND STATIC)
  set(CMAKE_CXX_VISIBILITY_PRESET hidden)
  set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
endif()
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_CXX_COMPILE_OPTIONS_INVALID_PCH "") # A target whose flags do not fit the precompiled headers does without.

add_compile_options(
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers # Designated initializers leave out what keeps its default.
  -Wno-restrict                   # g++ 12 reports it falsely for std::string concatenation.
  -ffp-contract=off               # The same sums in every build.
  -fPIC)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
# Static libraries are thin archives: they name their objects instead of holding copies of them, so that a tree keeps
# each object once (a sanitized tree's archives held 568 MB of copies) and nothing is copied at each archive step.
foreach(language C CXX)
  set(CMAKE_${language}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${language}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(CMAKE_UNITY_BUILD)
  # A unity build includes each file in another, so g++ takes a file's anonymous namespace for a header's and warns
  # of every type with linkage that holds one of its types (coroutine frames among them), as it would in a header.
  add_compile_options(-Wno-subobject-linkage)
endif()

# The sanitized trees' line tables and names, which their reports read, are most of each module's size: they are kept
# compressed, in the objects and in the libraries and programs.
if(QUORVA_SANITIZE OR QUORVA_THREAD_SANITIZE)
  add_compile_options(-gz)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

if(QUORVA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_compile_definitions(QUORVA_SANITIZE _GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The sanitizers' data about each global and each check holds pointers, which a position-independent program has the
  # loader relocate at every start: 85 MB of relocations in the largest test program. A program at a fixed address
  # needs none; its libraries stay position-independent.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

if(QUORVA_THREAD_SANITIZE)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized -Wno-tsan)
  add_compile_definitions(QUORVA_THREAD_SANITIZE)
  add_link_options(-fsanitize=thread)
  # In C++20 every module and program holds a sanitized copy of std::string's members and exports it, so that Debian's
  # libraries (gRPC, Abseil, the C++ library itself), which are not sanitized, ran it in place of their own: strings of
  # theirs, which they hand between their threads through locks that the sanitizer cannot see, were checked as if
  # they were ours. Each module and program keeps its copy to itself. (mold applies a version script's local names to
  # a program only beside a global "*", which also makes the program's other names visible, as -rdynamic would.)
  add_link_options(-Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/own-strings.map)
endif()

# Paths are hashed relative to the checkout, so that all checkouts on a machine share one cache. The cache keeps
# its check for headers changed while a file compiles: without it, a header saved mid-build stores an object under
# the new header's hash, and every later build of any checkout gets the old object.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
