// Compiled into every executable of a sanitizer build (cmake/Sanitizers.cmake).
// The environment's ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still win.

extern "C" {

__attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:"
         "detect_leaks=1:halt_on_error=1";
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

// Memory that the system's libraries keep for the life of the process (the
// session bus connection SDL opens, the GL driver's state); a leak only
// matches when one of these is on its stack, so one of ours still shows.
__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n";
}

}  // extern "C"
