// Part of every program of the sanitize preset.

/// Libraries that keep memory for the whole run in ways that the leak checker cannot follow. Fontconfig
/// refers to its own by offsets instead of pointers; GLib keeps what its worker threads set up after they
/// end.
extern "C" const char* __lsan_default_suppressions() { // NOLINT
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT
    return "print_suppressions=0";
}
