// fontconfig 2.14 loses a few hundred bytes while it parses its own configuration files.
// That loss is not ours to mend, so LeakSanitizer is told to look past it; any leak of
// ours still fails the run. (The hook is read from the program, not from a library.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
