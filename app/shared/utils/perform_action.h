#pragma once

#include <chrono>
#include <functional>

// Guards a button against double taps: runs the action unless another call started less than
// 400 ms earlier, whether or not that action has finished. User-interface thread only.
// Returns whether the action ran.
bool performAction(const std::function<void()>& action);

// The same, at a given moment (tests).
bool performActionAt(const std::function<void()>& action, std::chrono::steady_clock::time_point now);
