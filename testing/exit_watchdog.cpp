#include "testing/exit_watchdog.h"

#include <execinfo.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace ExitWatchdog {
namespace {

sem_t traced;

// Set once the destructors of everything made after the program started have run (the pools,
// the application object, the statics of the features). What comes after them was registered
// by the runtimes before the program started (LeakSanitizer's leak check, which may take long
// on a loaded machine, and a coverage run's writing of its counts): it is no hang, and cutting
// it would lose its report.
std::atomic<bool> staticsGone{false};

// Made before main, so its handler runs after the destructors registered since, and before
// the runtimes' own.
struct StopsOnceTheStaticsHaveGone {
    StopsOnceTheStaticsHaveGone() { std::atexit([] { staticsGone = true; }); }
} stopsOnceTheStaticsHaveGone;

void writeError(const std::string& text) { (void)!::write(STDERR_FILENO, text.data(), text.size()); }

// Run by each thread in turn on the watchdog's signal: only what is safe in a signal handler,
// once backtrace() has loaded its unwinder.
void traceThisThread(int) {
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    ::sem_post(&traced);
}

std::string nameOf(const std::filesystem::path& task) {
    std::ifstream comm(task / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

void traceEveryThread() {
    const int signal = SIGRTMIN + 3;
    struct sigaction action {};
    action.sa_handler = traceThisThread;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        const pid_t thread = static_cast<pid_t>(std::atol(task.path().filename().c_str()));
        if (thread == self) continue;
        writeError("\nthread " + std::to_string(thread) + " (" + nameOf(task.path()) + "):\n");
        if (::syscall(SYS_tgkill, ::getpid(), thread, signal) != 0) continue;
        timespec deadline{};
        ::clock_gettime(CLOCK_REALTIME, &deadline);
        deadline.tv_sec += 2;
        while (::sem_timedwait(&traced, &deadline) != 0 && errno == EINTR) {
        }
    }
}

}  // namespace

void start(std::chrono::seconds limit) {
    void* warm[1];
    ::backtrace(warm, 1);
    ::sem_init(&traced, 0, 0);
    std::thread([limit] {
        std::this_thread::sleep_for(limit);
        if (staticsGone) return;
        writeError("The test program had not ended " + std::to_string(limit.count()) +
                   " s after its tests; it is ended with what each thread was doing:\n");
        traceEveryThread();
        std::_Exit(kHungExitCode);
    }).detach();
}

}  // namespace ExitWatchdog
