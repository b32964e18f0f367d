/*
 * Waits at process exit until the set of the process's threads, read as the entries of
 * /proc/self/task, stops changing. waitForEndingThreadsAtExit registers that wait with
 * std::atexit. waitForEndingThreads polls the set every millisecond and restarts its steadiness
 * clock on each change.
 */
#include "ThreadsAtExit.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <thread>

namespace platform {

namespace {

// The process's threads by id. Plain POSIX calls: at exit Qt's own
// clean-up has already run.
std::set<std::string> threadIds()
{
    std::set<std::string> ids;
    if (DIR *tasks = ::opendir("/proc/self/task")) {
        while (const dirent *entry = ::readdir(tasks)) {
            // Skips the "." and ".." entries; every other name in the directory is one thread's
            // id.
            if (entry->d_name[0] != '.')
                ids.insert(entry->d_name);
        }
        ::closedir(tasks);
    }
    return ids;
}

} // namespace

void waitForEndingThreads(int steadyMs, int mostMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(mostMs);
    std::set<std::string> seen = threadIds();
    Clock::time_point steadySince = Clock::now();
    // The loop runs only while some thread other than the caller is listed, so a lone thread, or
    // an unreadable /proc that yields an empty set, returns at once. Example: with the defaults, a
    // set unchanged for 50 ms returns early, and otherwise the 2000 ms deadline ends the wait.
    while (seen.size() > 1 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::set<std::string> now = threadIds();
        if (now != seen) {
            seen = std::move(now);
            steadySince = Clock::now();
        } else if (Clock::now() - steadySince >= std::chrono::milliseconds(steadyMs)) {
            return;
        }
    }
}

void waitForEndingThreadsAtExit()
{
    std::atexit([] { waitForEndingThreads(); });
}

} // namespace platform
