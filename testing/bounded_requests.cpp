/*
 * Runs each request on its own thread, waits for them all up to one common deadline, then cancels
 * whatever is left and collects the answers in request order.
 */
#include "testing/bounded_requests.h"

#include <atomic>
#include <future>
#include <thread>

#include "pkg_utils/http/http_client.h"
#include "testing/app_exception_message.h"

QStringList requestFailuresWithin(std::chrono::milliseconds limit, const std::vector<std::function<void()>>& requests) {
    std::atomic<bool> stop{false};
    std::vector<std::future<QString>> failures;
    std::vector<std::thread> threads;
    for (const std::function<void()>& request : requests) {
        std::packaged_task<QString()> task([&stop, request] {
            HttpClient::CancellationScope scope(stop);
            return appExceptionMessage(request);
        });
        failures.push_back(task.get_future());
        threads.emplace_back(std::move(task));
    }
    // One deadline serves all waits: three requests with a 200 ms limit share 200 ms, not 600.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<bool> ended;
    for (std::future<QString>& failure : failures)
        ended.push_back(failure.wait_until(deadline) == std::future_status::ready);
    // Must come before the joins, which would otherwise wait for a blocked request to end by
    // itself.
    stop = true;
    for (std::thread& thread : threads) thread.join();
    QStringList answers;
    for (std::size_t i = 0; i < failures.size(); ++i) answers << (ended[i] ? failures[i].get() : kStillWaiting);
    return answers;
}
