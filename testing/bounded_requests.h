#pragma once

#include <QStringList>
#include <chrono>
#include <functional>
#include <vector>

// What requestFailuresWithin answers for a request still waiting at its limit.
inline const QString kStillWaiting = QStringLiteral("(still waiting at the limit)");

// Runs requests side by side, each on a thread of its own inside a cancellation scope
// (HttpClient::CancellationScope), and answers, in order, the message of the AppException
// each one failed with ("" when it passed), or kStillWaiting for one still waiting at `limit`:
// those are stopped then, so a test of a bound fails at once instead of waiting out the request.
QStringList requestFailuresWithin(std::chrono::milliseconds limit, const std::vector<std::function<void()>>& requests);
