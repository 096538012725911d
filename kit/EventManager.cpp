#include "kit/EventManager.h"

namespace kit {

EventManager::EventManager(Backend& backend, std::size_t capacity) : backend_(backend), capacity_(capacity) {}

// A woken wait comes back as the wake event itself, after the idle action: the loop that
// waited then sees at once whatever the action asked for (the loops to end, say).
Event EventManager::Get()
{
    if (queue_.empty() && idle_) idle_();
    if (queue_.empty()) {
        const Event input = backend_.WaitInput();
        if (input.type == kWakeEvent && idle_) idle_();
        return input;
    }
    const Event event = queue_.front();
    queue_.pop_front();
    return event;
}

void EventManager::Put(const Event& event, bool atFront)
{
    if (atFront) {
        if (queue_.size() >= capacity_) queue_.pop_back();
        queue_.push_front(event);
    } else if (queue_.size() < capacity_) {
        queue_.push_back(event);
    }
}

void EventManager::DeviceCommand(std::uint16_t command)
{
    backend_.SetPointer(command);
}

}  // namespace kit
