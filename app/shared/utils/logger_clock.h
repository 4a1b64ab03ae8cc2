#pragma once

#include <chrono>
#include <functional>

// The clock the daily log reads for its entries and for the age of its files. Tests set it
// to write entries at chosen instants (just before midnight, a whole number of milliseconds)
// and to prune on a chosen day.
namespace LoggerClock {

using Clock = std::function<std::chrono::system_clock::time_point()>;

// An empty clock puts the system clock back.
void set(Clock clock);

}  // namespace LoggerClock
