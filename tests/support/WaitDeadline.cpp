/*
 * A watcher thread, started last in the constructor, sleeps on `changed_` until Guard publishes
 * under `mutex_` what is awaited and when it is due. It then waits until that time and ends the
 * process if the wait is still armed. Guard clears the pointer through a local guard object even
 * when `wait` throws. The destructor sets `stopping_` and joins the watcher.
 */
#include "tests/support/WaitDeadline.h"

#include <cstdio>
#include <cstdlib>

WaitDeadline::WaitDeadline(std::chrono::milliseconds limit) : limit_(limit), watcher_([this] { Watch(); }) {}

WaitDeadline::~WaitDeadline()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    watcher_.join();
}

void WaitDeadline::Guard(const std::function<std::string()>& awaited, const std::function<void()>& wait)
{
    {
        std::lock_guard lock(mutex_);
        awaited_ = &awaited;
        due_ = std::chrono::steady_clock::now() + limit_;
    }
    changed_.notify_all();
    struct Disarm {
        WaitDeadline& deadline;
        ~Disarm()
        {
            std::lock_guard lock(deadline.mutex_);
            deadline.awaited_ = nullptr;
        }
    } disarm{*this};
    wait();
}

void WaitDeadline::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!awaited_) {
            changed_.wait(lock);
            continue;
        }
        if (changed_.wait_until(lock, due_) == std::cv_status::no_timeout) continue;
        // A timeout alone is not enough: the wait may have ended meanwhile and cleared `awaited_`,
        // or a new Guard may have moved `due_` later.
        if (!awaited_ || std::chrono::steady_clock::now() < due_) continue;
        // The waiting thread is blocked inside Guard, so what it waits for is still there.
        const double seconds = std::chrono::duration<double>(limit_).count();
        std::fprintf(stderr, "\nwaited %g s for the driven code to %s; it neither asked for input again nor ended\n",
                     seconds, (*awaited_)().c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}
