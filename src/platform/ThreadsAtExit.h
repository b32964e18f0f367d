#pragma once
// Qt starts its threads detached: QThread::wait() returns while the thread
// still runs its last clean-up, and the threads that Qt ends in its own
// clean-up (the X event reader, the D-Bus connection) end just before the
// process does. Whatever runs at the very end of the process, a leak check
// of a test build among it, must not meet a thread in that state, so the
// game waits there until no thread is still ending.
namespace platform {

// Registers the wait to run after the clean-up of everything that exists
// later on: call it first thing in main.
void waitForEndingThreadsAtExit();

// Returns once the process's threads have stayed the same for `steadyMs`
// (at once when the calling thread is the only one), or after `mostMs`.
// Threads that live on (a sound server's connection) are idle and stay.
void waitForEndingThreads(int steadyMs = 50, int mostMs = 2000);

} // namespace platform
