/*
 * Keeps the first request's action unless that one was empty, and hands the action back once,
 * clearing the request.
 */
#include "kit/LoopControl.h"

namespace kit {

void LoopControl::UnwindThen(std::function<void()> action)
{
    if (!pending_ || !action_) action_ = std::move(action);
    pending_ = true;
}

std::function<void()> LoopControl::TakeAction()
{
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    pending_ = false;
    return action;
}

}  // namespace kit
