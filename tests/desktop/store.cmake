# The real executable against its save folder: a second copy of the game on
# the same save, and a file-size limit.
if(TARGET little-loft)
  set(LL_STORE_RUN bash ${CMAKE_CURRENT_LIST_DIR}/run_store_test.sh)
  set(LL_STORE_ARGS $<TARGET_FILE:little-loft> ${CMAKE_CURRENT_LIST_DIR}/resources ${CMAKE_SOURCE_DIR}/resources)
  add_test(NAME store.second-copy COMMAND ${LL_STORE_RUN} second-copy ${LL_STORE_ARGS})
  set_tests_properties(store.second-copy PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK xvfb TIMEOUT 120)
  if(LL_SANITIZE)
    # It opens a window: see desktop.cmake on the GL driver's leak.
    set_tests_properties(store.second-copy PROPERTIES ENVIRONMENT ASAN_OPTIONS=fast_unwind_on_malloc=0)
  endif()
  add_test(NAME store.file-size-limit COMMAND ${LL_STORE_RUN} file-size-limit ${LL_STORE_ARGS})
  set_tests_properties(store.file-size-limit PROPERTIES TIMEOUT 60)
endif()
