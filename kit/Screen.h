// An indexed-colour pixel surface: the 640 x 480 display of the editor, or any size for
// pictures made without a window. Beside the colours it keeps an owner map: the number of
// the window that shows each pixel (0 for the desktop). Painters that draw for a window
// write only the pixels it owns, so windows in front are never painted over.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/Geometry.h"

namespace kit {

class Screen {
public:
    static constexpr int kDisplayWidth = 640;
    static constexpr int kDisplayHeight = 480;

    explicit Screen(int width = kDisplayWidth, int height = kDisplayHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_ - 1, height_ - 1}; }

    std::uint8_t Get(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t colour) { pixels_[Index(x, y)] = colour; }
    std::uint8_t* Pixels() { return pixels_.data(); }
    const std::uint8_t* Pixels() const { return pixels_.data(); }

    std::uint16_t Owner(int x, int y) const { return owners_[Index(x, y)]; }
    const std::uint16_t* Owners() const { return owners_.data(); }
    void SetOwner(const Rect& area, std::uint16_t owner);
    void ClearOwners();

    // Counts changes to the owner map: an answer of ForeignBox holds while this stays.
    unsigned OwnerVersion() const { return ownerVersion_; }
    // The smallest rectangle that holds every pixel of `area` (within the screen) that
    // `owner` does not hold; empty when it holds them all. Painters ask this for their clip
    // each time they are made, so the last few answers are kept until the owner map
    // changes: only a new question scans the map.
    Rect ForeignBox(const Rect& area, std::uint16_t owner) const;

    // Counts changes so that a back end presents the picture only when it changed.
    void Touch() { ++version_; }
    unsigned Version() const { return version_; }

    // Writes the picture as an indexed PNG with the screen palette; false with errno set
    // by the failing call when the file cannot be written.
    bool SavePng(const std::string& path) const;

    // One hexadecimal digit per pixel, one line per row: the text form of small golden
    // pictures in the tests.
    std::string ToHex(const Rect& area) const;

private:
    struct OwnerAnswer {
        Rect area;
        std::uint16_t owner = 0;
        unsigned ownerVersion = 0;
        Rect foreign;
    };

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Rect ScanOwners(const Rect& area, std::uint16_t owner) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint16_t> owners_;
    unsigned version_ = 0;
    unsigned ownerVersion_ = 0;
    mutable std::array<OwnerAnswer, 4> answers_{};  // at first only for no area at all
    mutable std::size_t nextAnswer_ = 0;
};

// The largest pixel coordinates of the display.
inline int getmaxx() { return Screen::kDisplayWidth - 1; }
inline int getmaxy() { return Screen::kDisplayHeight - 1; }

}  // namespace kit
