#pragma once

#include <functional>

// Runs `work` on the user-interface thread and waits for it to end; its failure is rethrown in
// the caller. For the steps of a worker-thread operation that must open a system dialog (a file
// picker, a save dialog). Called on the user-interface thread, it simply runs `work`.
namespace UiThreadCall {

void run(const std::function<void()>& work);

}  // namespace UiThreadCall
