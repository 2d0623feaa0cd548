#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few blocks in its globals for good. Were it unloaded with the window,
// they would count as leaks, and come from no module that a suppression could name.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

// The leak check guesses where a loaded library's thread-local blocks lie, and now and then guesses
// wrong for the graphics driver's and crashes. It still scans them, as allocations of the loader.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
