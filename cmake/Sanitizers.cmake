# Sanitizer and fuzzing builds: every target of the tree is instrumented, so
# the tests and the fuzz targets run the same code the game does.
if(LL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LL_FUZZ needs Clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT LL_SANITIZE)
    set(LL_SANITIZE address,undefined CACHE STRING "" FORCE)
  endif()
  # Coverage for libFuzzer everywhere; only the fuzz targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(LL_SANITIZE)
  add_compile_options(-fsanitize=${LL_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${LL_SANITIZE})
  # Clang 14 cannot emit the function-type check's prologue beside the fuzz
  # coverage counters in a coroutine ("Cannot represent a difference across
  # sections"); newer Clang keeps the check.
  if(LL_FUZZ AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# The sanitizers' settings are compiled into each executable, so a test, the
# game or a tool run from this build by hand behaves as it does under ctest.
function(ll_sanitizer_defaults_for_executables)
  if(NOT LL_SANITIZE)
    return()
  endif()
  set(dirs "${CMAKE_SOURCE_DIR}")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${t} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/sanitizer_defaults.cpp")
      endif()
    endforeach()
  endwhile()
endfunction()
