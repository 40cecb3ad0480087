/// g++ 12's sanitizer guesses the bounds of a loaded driver's thread-local block from its address: where the block
/// starts 16 bytes into a page, it takes the allocator's header before it for the bounds, and the leak check crashes
/// at exit scanning them. Such blocks are scanned all the same, as the loader's memory.
/// The run time looks its defaults up in the program before its own, and its own before any shared module's, so each
/// program holds them.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }
