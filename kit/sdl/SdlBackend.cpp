/*
 * Shows the window system's screen in an SDL desktop window and turns SDL input into its events.
 * Open starts video, picks a whole-number scale and builds the window, renderer, streaming texture
 * and cursors; Close tears them down and can run more than once. WaitInput presents the screen
 * when its version changed, waits for an SDL event and returns the first one Translate accepts.
 * Wake pushes a registered SDL event type that Translate turns into the wake event.
 */
#include "kit/sdl/SdlBackend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "kit/Keys.h"
#include "kit/Palette.h"

namespace kit {

namespace {

// SDL's stand-in drivers draw nowhere a person can see: they do not count as a display.
bool IsRealVideoDriver(const char* name)
{
    return name && std::strcmp(name, "offscreen") != 0 && std::strcmp(name, "dummy") != 0;
}

std::uint8_t ShiftState(Uint16 mod)
{
    std::uint8_t state = 0;
    // Right and left Shift map to separate bits; either Ctrl or either Alt sets the single control
    // or alt bit.
    if (mod & KMOD_RSHIFT) state |= kRightShift;
    if (mod & KMOD_LSHIFT) state |= kLeftShift;
    if (mod & KMOD_CTRL) state |= kControl;
    if (mod & KMOD_ALT) state |= kAlt;
    return state;
}

// Keys without a character: their BIOS codes.
std::uint16_t SpecialKeyCode(SDL_Keycode key, bool shift)
{
    switch (key) {
    case SDLK_RETURN: return keys::kEnter;
    case SDLK_KP_ENTER: return keys::kKeypadEnter;
    case SDLK_ESCAPE: return keys::kEscape;
    case SDLK_BACKSPACE: return keys::kBackspace;
    case SDLK_TAB: return shift ? keys::kShiftTab : keys::kTab;
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_UP: return keys::kUp;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_HOME: return keys::kHome;
    case SDLK_END: return keys::kEnd;
    case SDLK_PAGEUP: return keys::kPageUp;
    case SDLK_PAGEDOWN: return keys::kPageDown;
    case SDLK_INSERT: return keys::kInsert;
    case SDLK_DELETE: return keys::kDelete;
    default: break;
    }
    // F1 to F10 differ by one in the high byte: F3 gives kF1 plus 0x200.
    if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<std::uint16_t>(keys::kF1 + ((key - SDLK_F1) << 8));
    return 0;
}

// The character a key types on a US keyboard with the given modifiers, or 0.
char TypedCharacter(SDL_Keycode key, Uint16 mod)
{
    // Keypad digits type only while Num Lock is on; otherwise their keycodes lie outside 32 to 126
    // and type nothing.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9 && (mod & KMOD_NUM)) return static_cast<char>('1' + (key - SDLK_KP_1));
    if (key == SDLK_KP_0 && (mod & KMOD_NUM)) return '0';
    if (key < 32 || key > 126) return 0;
    const char plain = static_cast<char>(key);
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (std::isalpha(static_cast<unsigned char>(plain))) {
        // Shift and Caps Lock cancel each other: with both held, 'a' stays 'a'.
        const bool upper = shift != ((mod & KMOD_CAPS) != 0);
        return upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(plain))) : plain;
    }
    if (!shift) return plain;
    static const char kPlain[] = "1234567890-=[];'`\\,./";
    static const char kShifted[] = "!@#$%^&*()_+{}:\"~|<>?";
    // Shifted punctuation comes from the same position in the second table: '2' at index 1 gives
    // '@'.
    const char* at = std::strchr(kPlain, plain);
    return at ? kShifted[at - kPlain] : plain;
}

std::uint16_t ButtonBit(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return 0;
    }
}

// Starts SDL's video. The display libraries SDL tries in turn print their own complaints
// when they find no display; the program says "Unable to enter graphics." itself, so
// their standard error output is dropped while video starts.
bool StartVideoQuietly()
{
    // Flushing first sends earlier messages to the real standard error; the second flush sends
    // whatever video start buffered to the null device before the descriptor is restored.
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // If either descriptor cannot be had, video starts with standard error untouched.
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    std::fflush(stderr);
    if (kept >= 0) {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    if (nowhere >= 0) close(nowhere);
    return started;
}

}  // namespace

SdlBackend::~SdlBackend()
{
    Close();
}

bool SdlBackend::Open(Screen& screen)
{
    screen_ = &screen;
    if (!StartVideoQuietly()) return false;
    videoStarted_ = true;
    if (!IsRealVideoDriver(SDL_GetCurrentVideoDriver())) return false;

    SDL_Rect usable{0, 0, screen.Width(), screen.Height()};
    SDL_GetDisplayUsableBounds(0, &usable);
    // On a usable area of 1920 x 1040 and the 640 x 480 screen, min(1904 / 640, 992 / 480) gives
    // 2; if the bounds call fails, usable keeps the screen size, both quotients are 0 and the
    // scale stays 1.
    scale_ = std::max(1, std::min((usable.w - 16) / screen.Width(), (usable.h - 48) / screen.Height()));

    window_ = SDL_CreateWindow("Veldrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.Width() * scale_,
                               screen.Height() * scale_, 0);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Falls back to the software renderer when no other can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen.Width(),
                                 screen.Height());
    if (!texture_) return false;
    argb_.assign(static_cast<std::size_t>(screen.Width()) * screen.Height(), 0);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hourglass_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    if (arrow_) SDL_SetCursor(arrow_);
    const Uint32 wake = SDL_RegisterEvents(1);
    // When registration fails, wakeType_ stays 0 and Wake pushes nothing.
    if (wake != static_cast<Uint32>(-1)) wakeType_ = wake;
    Present(true);
    return true;
}

void SdlBackend::Wake()
{
    SDL_Event event{};
    event.type = wakeType_;
    if (event.type != 0) SDL_PushEvent(&event);
}

void SdlBackend::Close()
{
    // Cursors, texture, renderer and window go in that order and every pointer is reset, so a
    // Close followed by the destructor's Close frees nothing twice.
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hourglass_) SDL_FreeCursor(hourglass_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    arrow_ = hourglass_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    wakeType_ = 0;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void SdlBackend::Present(bool force)
{
    if (!screen_ || !texture_) return;
    // Unless forced, a screen whose version has not changed since the last picture is not copied
    // again.
    if (!force && screen_->Version() == presentedVersion_) return;
    presentedVersion_ = screen_->Version();
    const std::uint8_t* pixels = screen_->Pixels();
    for (std::size_t i = 0; i < argb_.size(); ++i) {
        // Only the low four bits of each pixel pick a palette colour, so values of 16 and up wrap
        // onto the 16 entries.
        const Rgb& rgb = kScreenPalette[pixels[i] & 15];
        argb_[i] = 0xFF000000u | rgb.red << 16 | rgb.green << 8 | rgb.blue;
    }
    SDL_UpdateTexture(texture_, nullptr, argb_.data(), screen_->Width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

Event SdlBackend::WaitInput()
{
    for (;;) {
        Present(false);
        SDL_Event sdlEvent;
        // The timeout lets the loop present screen changes at least every quarter second even with
        // no input.
        if (!SDL_WaitEventTimeout(&sdlEvent, 250)) continue;
        Event event;
        if (Translate(sdlEvent, event)) return event;
    }
}

bool SdlBackend::Translate(const SDL_Event& sdlEvent, Event& event)
{
    if (wakeType_ != 0 && sdlEvent.type == wakeType_) {
        event = Event::OfType(kWakeEvent);
        return true;
    }
    switch (sdlEvent.type) {
    case SDL_QUIT:
        event = Event::OfType(kHostCloseEvent);
        return true;
    case SDL_WINDOWEVENT:
        if (sdlEvent.window.event == SDL_WINDOWEVENT_CLOSE) {
            event = Event::OfType(kHostCloseEvent);
            return true;
        }
        // An exposed window is repainted from the current screen even when its version is
        // unchanged; the event itself is not passed on.
        if (sdlEvent.window.event == SDL_WINDOWEVENT_EXPOSED) Present(true);
        return false;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        std::uint16_t changed = 0;
        int x = 0;
        int y = 0;
        if (sdlEvent.type == SDL_MOUSEMOTION) {
            x = sdlEvent.motion.x;
            y = sdlEvent.motion.y;
        } else {
            const std::uint16_t bit = ButtonBit(sdlEvent.button.button);
            if (!bit) return false;
            // The changed button's bit, four places up, marks the press or release; buttons_ keeps
            // what is held across events, so motion reports held buttons with no change bits.
            changed = static_cast<std::uint16_t>(bit << 4);
            buttons_ = sdlEvent.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
            x = sdlEvent.button.x;
            y = sdlEvent.button.y;
        }
        const Point at = ScreenPoint(x, y);
        event = Event::Mouse(at.x, at.y, static_cast<std::uint16_t>(buttons_ | changed | ShiftState(SDL_GetModState())));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        // Turned up or down; a sideways turn (a tilted wheel, a touchpad) is not one.
        if (sdlEvent.wheel.y == 0) return false;
        const Point at = ScreenPoint(sdlEvent.wheel.mouseX, sdlEvent.wheel.mouseY);
        event = Event::Wheel(at.x, at.y, sdlEvent.wheel.y, ShiftState(SDL_GetModState()));
        return true;
    }
    case SDL_KEYDOWN: {
        const SDL_Keycode key = sdlEvent.key.keysym.sym;
        const Uint16 mod = sdlEvent.key.keysym.mod;
        const std::uint8_t state = ShiftState(mod);
        // Keys with a BIOS code win before any character, so Ctrl+Enter still gives kEnter.
        if (std::uint16_t code = SpecialKeyCode(key, mod & KMOD_SHIFT)) {
            event = Event::Key(code, state);
            return true;
        }
        const char typed = TypedCharacter(key, mod);
        if (!typed) return false;
        if (mod & KMOD_ALT) {
            const std::uint16_t code = keys::Alt(typed);
            // An Alt combination without a key code is dropped.
            if (!code) return false;
            event = Event::Key(code, state);
        } else if (mod & KMOD_CTRL) {
            const std::uint16_t code = keys::OfChar(typed);
            // Control keeps the high byte of the character's code and puts the character's low
            // five bits in the low byte: Ctrl+A gives 1 there.
            event = Event::Key(static_cast<std::uint16_t>((code & 0xFF00) | (typed & 0x1F)), state);
        } else {
            event = Event::Key(keys::OfChar(typed), state);
        }
        return true;
    }
    default:
        return false;
    }
}

Point SdlBackend::ScreenPoint(int windowX, int windowY) const
{
    // Window pixels divide by the scale and are clamped to the screen: at scale 2, window x 1300
    // gives 650, clamped to 639.
    return {std::clamp(windowX / scale_, 0, screen_->Width() - 1), std::clamp(windowY / scale_, 0, screen_->Height() - 1)};
}

void SdlBackend::SetPointer(std::uint16_t shape)
{
    // Any shape but the hourglass gets the arrow; a cursor that could not be made leaves the
    // current one.
    SDL_Cursor* cursor = shape == kPointerHourglass ? hourglass_ : arrow_;
    if (cursor) SDL_SetCursor(cursor);
}

}  // namespace kit
