// The back end without a display: the screen stays in memory and input comes from the
// caller. Two ways to use it:
//  - scripted: queue events with Queue before the program asks for them; when the program
//    asks for input and none is left, WaitInput throws HeadlessStop, so a script that runs
//    out of events can never hang;
//  - driven: the program runs on its own thread and a driver (a test) hands it one event
//    at a time with Feed, which returns when the program waits for input again or has
//    ended. Between two events the program is blocked, so the driver may read its state;
//    only a Wake (from another thread) may set it going, unless the driver holds wakes
//    (HoldWakes), which then reach the program with the next event fed.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "kit/Backend.h"

namespace kit {

// Thrown from WaitInput to unwind a program whose input has ended.
struct HeadlessStop : std::runtime_error {
    HeadlessStop() : std::runtime_error("headless input ended") {}
};

class HeadlessBackend : public Backend {
public:
    // --- Program side ---------------------------------------------------------------------
    bool Open(Screen& screen) override;
    void Close() override;
    Event WaitInput() override;
    void Wake() override;
    void SetPointer(std::uint16_t shape) override;

    // --- Set-up ---------------------------------------------------------------------------
    void SetDisplayAvailable(bool available) { displayAvailable_ = available; }
    void Queue(const Event& event);

    // --- Driver side ----------------------------------------------------------------------
    void SetDriven(bool driven);
    void Feed(const Event& event);
    void WaitUntilIdle();
    void MarkFinished();  // the program's thread has returned
    void Abandon();       // make a waiting program unwind with HeadlessStop
    void HoldWakes(bool hold);
    bool Finished();
    std::uint16_t Pointer();
    int HourglassShown();  // how often the pointer turned into the hourglass
    int InputRequests();  // how often the program has asked for input
    Screen* Display() { return screen_; }  // the screen the program opened, if any

private:
    bool IdleLocked() const { return finished_ || (waiting_ && pending_.empty()); }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Event> pending_;
    Screen* screen_ = nullptr;
    bool displayAvailable_ = true;
    bool driven_ = false;
    bool waiting_ = false;
    bool finished_ = false;
    bool abandoned_ = false;
    bool woken_ = false;
    bool holdWakes_ = false;
    std::uint16_t pointer_ = kPointerArrow;
    int inputRequests_ = 0;
    int hourglassShown_ = 0;
};

}  // namespace kit
