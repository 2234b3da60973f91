#ifdef __SANITIZE_ADDRESS__

// Fontconfig links the parts of its font list by offsets, not pointers, so the leak check cannot follow them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

#endif
