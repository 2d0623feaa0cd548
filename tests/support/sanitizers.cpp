#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps a few blocks in its globals for good. Were it unloaded with the window,
// they would count as leaks, and come from no module that a suppression could name.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

#endif
