# The desktop frontend: unit tests of its pieces (no display needed), and the
# real executable, in a window under Xvfb and in its headless mode.
if(TARGET ll_sdl)
  file(GLOB LL_DESKTOP_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
  # With the game's controllers: a few tests play the real game with the real fonts.
  add_executable(ll_desktop_tests ${LL_DESKTOP_TESTS} $<TARGET_OBJECTS:ll_game>)
  target_link_libraries(ll_desktop_tests PRIVATE ll_sdl ll_headless GTest::gtest PkgConfig::SDL2)
  if(TARGET ll_soundgen)
    # Music for the mixer's tests, encoded as the game's is.
    target_link_libraries(ll_desktop_tests PRIVATE ll_soundgen)
  endif()
  target_compile_definitions(ll_desktop_tests PRIVATE
    LL_DESKTOP_TEST_RESOURCES="${CMAKE_CURRENT_LIST_DIR}/resources")
  gtest_discover_tests(ll_desktop_tests DISCOVERY_TIMEOUT 60)
endif()

if(TARGET little-loft)
  add_executable(ll_image_stats ${CMAKE_CURRENT_LIST_DIR}/tools/image_stats.cpp)
  target_link_libraries(ll_image_stats PRIVATE ll_warnings PkgConfig::SDL2)
  set(LL_DESKTOP_RUN bash ${CMAKE_CURRENT_LIST_DIR}/run_desktop_test.sh)
  set(LL_DESKTOP_ARGS $<TARGET_FILE:little-loft> $<TARGET_FILE:ll_image_stats>
    ${CMAKE_CURRENT_LIST_DIR}/resources ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR})
  foreach(t screenshot quit-saves)
    add_test(NAME desktop.${t} COMMAND ${LL_DESKTOP_RUN} ${t} ${LL_DESKTOP_ARGS})
    # One Xvfb at a time: xvfb-run -a picks a free display, but not atomically.
    set_tests_properties(desktop.${t} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK xvfb TIMEOUT 180)
  endforeach()
  foreach(t headless no-display cli install)
    add_test(NAME desktop.${t} COMMAND ${LL_DESKTOP_RUN} ${t} ${LL_DESKTOP_ARGS})
    set_tests_properties(desktop.${t} PROPERTIES TIMEOUT 180)
  endforeach()
  if(LL_SANITIZE)
    # The GL driver keeps a little memory for good and is unloaded before the
    # leak check; only the slow unwinder gets past its frames to the library
    # that the suppression names (cmake/sanitizer_defaults.cpp).
    set_tests_properties(desktop.screenshot desktop.quit-saves PROPERTIES ENVIRONMENT ASAN_OPTIONS=fast_unwind_on_malloc=0)
  endif()
endif()
