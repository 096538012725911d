/*
 * Implements the display-less back end, with all state behind one mutex and one condition variable
 * that is notified on every change. WaitInput is the program side: it hands out queued events,
 * wake events or a HeadlessStop, and it marks the program as waiting while it blocks. Feed and
 * WaitUntilIdle are the driver side: they block until IdleLocked holds, meaning the program has
 * finished or is waiting with nothing pending. The counters and the pointer shape are kept for the
 * driver to read between events.
 */
#include "kit/HeadlessBackend.h"

namespace kit {

bool HeadlessBackend::Open(Screen& screen)
{
    // When the display is marked unavailable, Open fails and screen_ stays as it was.
    if (!displayAvailable_) return false;
    screen_ = &screen;
    return true;
}

void HeadlessBackend::Close()
{
    screen_ = nullptr;
}

Event HeadlessBackend::WaitInput()
{
    std::unique_lock lock(mutex_);
    ++inputRequests_;
    while (pending_.empty()) {
        // A wake that is not held ends the wait with a wake event even though no input arrived.
        if (woken_ && !holdWakes_) {
            woken_ = false;
            return Event::OfType(kWakeEvent);
        }
        // Outside driven mode an empty queue means the script has run out, so the program is
        // unwound instead of blocking forever.
        if (abandoned_ || !driven_) throw HeadlessStop();
        waiting_ = true;
        // Waking here lets a Feed or WaitUntilIdle that waits for IdleLocked see that the program
        // is blocked again.
        changed_.notify_all();
        changed_.wait(lock, [this] { return !pending_.empty() || abandoned_ || (woken_ && !holdWakes_); });
        waiting_ = false;
    }
    // A held wake goes first once the next event has set the program going.
    if (woken_ && holdWakes_) {
        woken_ = false;
        return Event::OfType(kWakeEvent);
    }
    const Event event = pending_.front();
    pending_.pop_front();
    return event;
}

void HeadlessBackend::Wake()
{
    std::lock_guard lock(mutex_);
    woken_ = true;
    changed_.notify_all();
}

void HeadlessBackend::HoldWakes(bool hold)
{
    std::lock_guard lock(mutex_);
    holdWakes_ = hold;
    changed_.notify_all();
}

void HeadlessBackend::SetPointer(std::uint16_t shape)
{
    std::lock_guard lock(mutex_);
    pointer_ = shape;
    // Each hourglass request is counted, including repeated ones.
    if (shape == kPointerHourglass) ++hourglassShown_;
}

void HeadlessBackend::Queue(const Event& event)
{
    std::lock_guard lock(mutex_);
    // Queue notifies no one, so a program already blocked in WaitInput is not woken by it.
    pending_.push_back(event);
}

void HeadlessBackend::SetDriven(bool driven)
{
    std::lock_guard lock(mutex_);
    driven_ = driven;
}

void HeadlessBackend::Feed(const Event& event)
{
    std::unique_lock lock(mutex_);
    // Once the program has finished, a fed event is dropped instead of queued.
    if (finished_) return;
    pending_.push_back(event);
    changed_.notify_all();
    // Returns when the program blocks again with an empty queue, or has finished.
    changed_.wait(lock, [this] { return IdleLocked(); });
}

void HeadlessBackend::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return IdleLocked(); });
}

void HeadlessBackend::MarkFinished()
{
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

void HeadlessBackend::Abandon()
{
    std::lock_guard lock(mutex_);
    // A program blocked in WaitInput wakes up and throws HeadlessStop.
    abandoned_ = true;
    changed_.notify_all();
}

bool HeadlessBackend::Finished()
{
    std::lock_guard lock(mutex_);
    return finished_;
}

int HeadlessBackend::HourglassShown()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return hourglassShown_;
}

std::uint16_t HeadlessBackend::Pointer()
{
    std::lock_guard lock(mutex_);
    return pointer_;
}

int HeadlessBackend::InputRequests()
{
    std::lock_guard lock(mutex_);
    return inputRequests_;
}

}  // namespace kit
