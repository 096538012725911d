// SIGTERM and SIGHUP (a logout, the desktop ending its session, `kill`) ask the editor to end
// at once: it ends every command and dialog as if cancelled, keeps the board in its
// recovery file, writes its settings and ends with status 0, asking nothing.
//
// The handler does only what a handler may (it notes the request and writes a byte into a
// pipe); a thread of its own waits on the pipe and wakes the program's wait for input
// (Backend::Wake), and the program acts on the request in its idle action (EventManager.h),
// between events. One set of handlers at a time; the handlers found before come back when
// it goes.
#pragma once

#include <functional>
#include <thread>

class TerminationSignals {
public:
    // `wake` is called from the waiting thread after each signal.
    explicit TerminationSignals(std::function<void()> wake);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a signal asked the program to end.
    static bool Requested();

private:
    void Wait();

    std::function<void()> wake_;
    int pipe_[2] = {-1, -1};
    std::thread waiter_;
};
