// Events of the window system. Their type numbers and raw codes are the ones the program's
// own code relies on: keyboard events carry PC BIOS key codes (scan code << 8 | character),
// mouse events carry the button state in their raw code.
#pragma once

#include <cstdint>

#include "kit/Geometry.h"

namespace kit {

// Event types put in the queue.
constexpr int kKeyboardEvent = 10;
constexpr int kMouseEvent = 30;
constexpr int kWheelEvent = 31;            // raw code: notches turned, signed (see Wheel)
constexpr int kDeviceEvent = 40;           // raw code: a device command (pointer shape)
constexpr int kCloseEvent = -11;           // closes and destroys the front window
constexpr int kCloseTemporaryEvent = -18;  // closes the topmost temporary window
constexpr int kExitEvent = 1000;           // the window manager answers kExitCode
constexpr int kHostCloseEvent = 1001;      // the desktop window's own close button
constexpr int kWakeEvent = 1002;           // a wait for input woken from another thread (Backend::Wake)

// The window manager's answer after the exit event.
constexpr int kExitCode = 1000;

// Notifications a window sends to its objects (and their event types when sent).
constexpr int kCreateCode = -10;
constexpr int kRedisplayCode = -12;
constexpr int kMoveCode = -14;
constexpr int kSizeCode = -200;
constexpr int kRegionCode = -201;
constexpr int kCurrentCode = -202;
constexpr int kNonCurrentCode = -203;

// Device commands sent to all input devices.
constexpr std::uint16_t kPointerArrow = 0x0100;
constexpr std::uint16_t kPointerHourglass = 0x0102;

// Raw codes of keys the system itself reacts to.
namespace keys {
constexpr std::uint16_t kEnter = 0x1C0D;
constexpr std::uint16_t kKeypadEnter = 0xE00D;
constexpr std::uint16_t kEscape = 0x011B;
constexpr std::uint16_t kBackspace = 0x0E08;
constexpr std::uint16_t kTab = 0x0F09;
constexpr std::uint16_t kShiftTab = 0x0F00;
constexpr std::uint16_t kLeft = 0x4B00;
constexpr std::uint16_t kRight = 0x4D00;
constexpr std::uint16_t kUp = 0x4800;
constexpr std::uint16_t kDown = 0x5000;
constexpr std::uint16_t kHome = 0x4700;
constexpr std::uint16_t kEnd = 0x4F00;
constexpr std::uint16_t kPageUp = 0x4900;
constexpr std::uint16_t kPageDown = 0x5100;
constexpr std::uint16_t kInsert = 0x5200;
constexpr std::uint16_t kDelete = 0x5300;
constexpr std::uint16_t kF1 = 0x3B00;
}  // namespace keys

// Shift state bits, in the low nibble of a mouse raw code and in `modifiers`.
constexpr std::uint8_t kRightShift = 0x01;
constexpr std::uint8_t kLeftShift = 0x02;
constexpr std::uint8_t kControl = 0x04;
constexpr std::uint8_t kAlt = 0x08;

// Mouse raw code bits.
constexpr std::uint16_t kLeftButton = 0x0100;
constexpr std::uint16_t kRightButton = 0x0200;
constexpr std::uint16_t kMiddleButton = 0x0400;
constexpr std::uint16_t kAnyButton = 0x0700;
constexpr std::uint16_t kLeftChanged = 0x1000;
constexpr std::uint16_t kRightChanged = 0x2000;
constexpr std::uint16_t kMiddleChanged = 0x4000;

struct Event {
    int type = 0;
    std::uint16_t rawCode = 0;
    std::uint8_t modifiers = 0;  // shift state of a keyboard or wheel event
    Point position;              // a mouse or wheel event's pixel
    Rect region;                 // the area a notification is about

    static Event Key(std::uint16_t rawCode, std::uint8_t modifiers = 0)
    {
        Event event;
        event.type = kKeyboardEvent;
        event.rawCode = rawCode;
        event.modifiers = modifiers;
        return event;
    }

    static Event Mouse(int x, int y, std::uint16_t rawCode)
    {
        Event event;
        event.type = kMouseEvent;
        event.rawCode = rawCode;
        event.position = {x, y};
        return event;
    }

    // The mouse wheel turned by `notches` with the pointer at (x, y): positive away from
    // the user, negative toward. Wheel events are not mouse events: point entry never
    // takes them for a point.
    static Event Wheel(int x, int y, int notches, std::uint8_t modifiers = 0)
    {
        Event event;
        event.type = kWheelEvent;
        event.rawCode = static_cast<std::uint16_t>(static_cast<std::int16_t>(notches));
        event.modifiers = modifiers;
        event.position = {x, y};
        return event;
    }

    static Event OfType(int type, std::uint16_t rawCode = 0)
    {
        Event event;
        event.type = type;
        event.rawCode = rawCode;
        return event;
    }

    bool IsKey(std::uint16_t code) const { return type == kKeyboardEvent && rawCode == code; }
    bool IsMouse() const { return type == kMouseEvent; }
    int WheelNotches() const { return type == kWheelEvent ? static_cast<std::int16_t>(rawCode) : 0; }
    char Character() const { return static_cast<char>(rawCode & 0xFF); }
    bool ButtonDown() const { return (rawCode & kAnyButton) != 0; }
};

}  // namespace kit
