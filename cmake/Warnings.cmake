# Warnings for our own code only; third-party headers come in as SYSTEM.
add_library(ll_warnings INTERFACE)
target_compile_options(ll_warnings INTERFACE -Wall -Wextra)
if(LL_WERROR)
  target_compile_options(ll_warnings INTERFACE -Werror)
endif()
# GCC 12 warns about overlapping copies inside libstdc++'s own string code
# once it is inlined at -O2 and above ("x" + std::to_string(n), a one-letter
# assignment): the copies it names cannot overlap, and the warning points
# into the standard library, not at anything the caller could change.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ll_warnings INTERFACE -Wno-restrict)
endif()
