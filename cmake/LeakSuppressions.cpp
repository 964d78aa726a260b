// Built into every executable of a sanitizer build (cmake/Sanitizers.cmake), so that a clean run
// of any of them ends with exit code 0. The libraries named here keep a little memory of their
// own to the end of the process; it is not ours to free.
//   fontconfig 2.14 loses a few hundred bytes at start-up;
//   the desktop-bus library, which SDL's video connects through, keeps a buffer.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
