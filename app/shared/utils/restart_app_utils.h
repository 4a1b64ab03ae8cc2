#pragma once

#include <functional>

// Restarts the application inside the same process (after a backup was restored or a damaged
// database was replaced): the shell replaces the interface by an empty screen, builds a new
// root module with all its bindings and a new root view, and runs them. The process, its
// open files and its module-level state stay as they were.
class RestartAppUtils {
public:
    using Handler = std::function<void()>;

    // The shell registers how it rebuilds itself; an empty handler removes it.
    static void setHandler(Handler handler);

    // Runs the shell's rebuild on the user-interface thread (queued when called from another
    // thread). Throws AppException when no shell has registered one.
    static void restart();
};
