// The real screen: the 640 x 480 picture in a desktop window through SDL2, scaled by the
// largest whole factor that fits the desktop, with SDL's mouse, wheel and keyboard input
// turned into the window system's events.
#pragma once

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
};

}  // namespace kit
