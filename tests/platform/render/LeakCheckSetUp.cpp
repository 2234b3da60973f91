// Keeps the system's libraries from looking like leaks in the tests that open a window, without hiding any of
// ours.
#ifdef __SANITIZE_ADDRESS__

#include <cstdlib>

// The graphics driver holds memory in its globals, which the leak check cannot see once it is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The library of the desktop's message bus leaks when it has to go looking for a bus.
[[maybe_unused]] static const int noMessageBus =
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);

#endif
