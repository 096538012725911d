// The error system: shows a message the user must see in a modal window in the middle of
// the screen (title " - ERROR - ", the message, an "OK" button) and waits until OK, Enter
// or Esc closes it. It runs its own loop on the running desktop's events, so a report
// returns only after the user has read the message.
#pragma once

#include <cstddef>
#include <string>

namespace kit {

class ErrorSystem {
public:
    // The longest message shown; longer ones are cut.
    static constexpr std::size_t kMaxMessage = 400;

    virtual ~ErrorSystem() = default;

    // Formats the message printf-style and shows it.
    void Report(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Shows a message and waits until the user closes it. Without a running desktop the
    // message goes to the standard error stream instead.
    virtual void Show(const std::string& message);

    // The running desktop's error system, or a plain one when it has none.
    static ErrorSystem& Current();
};

}  // namespace kit
