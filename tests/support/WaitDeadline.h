// A guard against driven code that hangs. A test that hands the program an event waits
// until the program asks for input again; a program caught in a loop never does, and the
// test would wait for ever. Each wait runs under a deadline instead: when it passes, the
// process ends with a message that says what the test was waiting for. Nothing less will
// do, since the program's thread can be neither unwound nor joined while it loops.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class WaitDeadline {
public:
    // Far beyond what any single event takes, even with the sanitizers on a busy machine.
    static constexpr std::chrono::milliseconds kDefaultLimit{std::chrono::seconds(120)};

    explicit WaitDeadline(std::chrono::milliseconds limit = kDefaultLimit);
    ~WaitDeadline();
    WaitDeadline(const WaitDeadline&) = delete;
    WaitDeadline& operator=(const WaitDeadline&) = delete;

    void SetLimit(std::chrono::milliseconds limit) { limit_ = limit; }

    // Runs `wait`; ends the process, naming what `awaited` says, when it outlasts the limit.
    // `awaited` completes "waited N s for the driven code to ...", and is only called then.
    void Guard(const std::function<std::string()>& awaited, const std::function<void()>& wait);

private:
    void Watch();

    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<std::string()>* awaited_ = nullptr;  // set while a wait runs
    std::chrono::steady_clock::time_point due_;
    bool stopping_ = false;
    std::thread watcher_;
};
