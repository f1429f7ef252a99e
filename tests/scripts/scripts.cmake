# Every tests/scripts/*.txt is a test: the real game played by
#   little-loft --headless --script FILE [flags]
# where the flags come from a "# flags: ..." line of the script (relative
# paths are taken from this folder). The test passes when the script runs to
# its end with every expectation met.
if(TARGET little-loft)
  file(GLOB LL_PLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
  foreach(script ${LL_PLAY_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    # A changed flags line takes effect at the next build.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    file(STRINGS ${script} flags REGEX "^# flags:" LIMIT_COUNT 1)
    string(REGEX REPLACE "^# flags:" "" flags "${flags}")
    separate_arguments(flags UNIX_COMMAND "${flags}")
    add_test(NAME script.${name}
      COMMAND little-loft --headless --script ${script} ${flags}
      WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})
    # Never the player's save or cache, whatever the flags say.
    set(home ${CMAKE_CURRENT_BINARY_DIR}/script-home)
    set_tests_properties(script.${name} PROPERTIES TIMEOUT 300
      ENVIRONMENT "HOME=${home};XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache")
  endforeach()

  # The command line around the scripts: files, standard input, the clock of
  # a kept save, and screenshots that never touch the player's save.
  set(LL_SCRIPT_CLI bash ${CMAKE_CURRENT_LIST_DIR}/script_cli_test.sh $<TARGET_FILE:little-loft>)
  add_test(NAME script.cli COMMAND ${LL_SCRIPT_CLI} cli)
  set_tests_properties(script.cli PROPERTIES TIMEOUT 180)
  add_test(NAME script.screenshot-save COMMAND ${LL_SCRIPT_CLI} screenshot-save)
  set_tests_properties(script.screenshot-save PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK xvfb TIMEOUT 180)
  if(LL_SANITIZE)
    # It opens a window: see tests/desktop/desktop.cmake on the GL driver's leak.
    set_tests_properties(script.screenshot-save PROPERTIES ENVIRONMENT ASAN_OPTIONS=fast_unwind_on_malloc=0)
  endif()
endif()

# The script reader itself, on the real game.
if(TARGET ll_game_tests)
  target_sources(ll_game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp)
endif()
