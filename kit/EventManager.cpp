#include "kit/EventManager.h"

namespace kit {

EventManager::EventManager(Backend& backend, std::size_t capacity) : backend_(backend), capacity_(capacity) {}

Event EventManager::Get()
{
    if (queue_.empty()) return backend_.WaitInput();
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
