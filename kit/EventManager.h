// The one event queue of the program. Input from the back end and events the program puts
// itself meet here; the program's own events go to the front of the queue, so they are
// handled before any input that is waiting.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "kit/Backend.h"
#include "kit/Event.h"

namespace kit {

class EventManager {
public:
    static constexpr std::size_t kDefaultCapacity = 100;

    explicit EventManager(Backend& backend, std::size_t capacity = kDefaultCapacity);

    // The next event: from the queue, or else the next input, waiting for it. Before the
    // program waits for input, and again when the wait was woken (Backend::Wake), the idle
    // action runs: the program's work between events (it may put events).
    Event Get();
    void SetIdleAction(std::function<void()> action) { idle_ = std::move(action); }

    // Puts an event at the front (the default) or the back of the queue. A full queue
    // drops its last event to make room at the front, or refuses one at the back.
    void Put(const Event& event, bool atFront = true);

    // A command to every input device; the pointer shape is the only one there is.
    void DeviceCommand(std::uint16_t command);

    std::size_t Pending() const { return queue_.size(); }
    Backend& Platform() { return backend_; }

private:
    Backend& backend_;
    std::size_t capacity_;
    std::deque<Event> queue_;
    std::function<void()> idle_;
};

}  // namespace kit
