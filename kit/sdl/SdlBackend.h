// The real screen: the 640 x 480 picture in a desktop window through SDL2, scaled by the
// largest whole factor that fits the desktop, with SDL's mouse, wheel and keyboard input
// turned into the window system's events.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "kit/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace kit {

class SdlBackend : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    bool Open(Screen& screen) override;
    void Close() override;
    Event WaitInput() override;
    // Pushes an event of SDL's own that WaitInput turns into the wake event.
    void Wake() override;
    void SetPointer(std::uint16_t shape) override;

    int Scale() const { return scale_; }

private:
    void Present(bool force);
    bool Translate(const SDL_Event& sdlEvent, Event& event);
    // The screen pixel under a point of the desktop window.
    Point ScreenPoint(int windowX, int windowY) const;

    Screen* screen_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hourglass_ = nullptr;
    std::vector<std::uint32_t> argb_;
    unsigned presentedVersion_ = ~0u;
    int scale_ = 1;
    std::uint16_t buttons_ = 0;
    bool videoStarted_ = false;
    std::atomic<std::uint32_t> wakeType_{0};  // the SDL event type of a wake; 0 before Open
};

}  // namespace kit
