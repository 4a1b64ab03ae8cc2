#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Destroys what it is given on a worker of workerPool() when called on the user-interface
// thread, so freeing a large structure (a catalogue of hundreds of thousands of records) never
// stalls a frame; on any other thread, or with no application running (statics destroyed at
// exit, after the pool may be gone), it is destroyed at once.
//
// Whatever the value still shares with others (a shared pointer, an implicitly shared Qt
// container) stays alive for them: only the value's own reference is dropped on the worker, so
// the caller keeps whatever the interface can still touch in a reference of its own.
template <typename T>
void releaseOffUiThread(T&& value);

namespace release_off_ui_thread {
// Runs `release` on a worker from the user-interface thread, else at once.
void run(std::function<void()> release);
}  // namespace release_off_ui_thread

template <typename T>
void releaseOffUiThread(T&& value) {
    static_assert(!std::is_lvalue_reference_v<T>, "the value is moved into the release");
    // std::function must be copyable: the value is held by one shared owner the release drops.
    auto held = std::make_shared<std::decay_t<T>>(std::move(value));
    release_off_ui_thread::run([held = std::move(held)]() mutable { held.reset(); });
}
