// How nested event loops end together. A request to unwind (the desktop window's close,
// or a menu item chosen while a command waits for a point) makes every nested loop end as
// if cancelled, without taking more input; once control is back in the main loop, the
// action given with the request runs there. The exit answer ends every loop the same way.
#pragma once

#include <functional>

namespace kit {

// What the loops share: whether they must end, and what runs at the top afterwards.
class LoopControl {
public:
    // Ends every nested loop as if cancelled, then runs `action` (if any) from the main
    // loop. A request made while another is pending keeps the first one's action, unless
    // that one came without.
    void UnwindThen(std::function<void()> action);
    // The exit answer was given: every loop ends, the main loop too.
    void Exit() { exiting_ = true; }

    bool Unwinding() const { return pending_ || exiting_; }
    bool Exiting() const { return exiting_; }
    // The pending action, taken away; empty when there is none.
    std::function<void()> TakeAction();

private:
    std::function<void()> action_;
    bool pending_ = false;
    bool exiting_ = false;
};

}  // namespace kit
