// What a board window's view shows below its status line, pixel for pixel, to compare with
// what it shows after a fresh redraw. Pixels covered by other windows and the grid dots
// are left out: drawing and erasing objects over grid dots changes them until the next
// redraw, as everywhere in the editor, so they say nothing about the objects.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "boardwindow/BoardWindow.h"
#include "kit/Painter.h"
#include "kit/Palette.h"
#include "kit/Screen.h"
#include "settings/Settings.h"
#include "view/Mapping.h"

struct ViewPicture {
    static constexpr int kLeftOut = -1;
    kit::Rect region;
    std::vector<int> pixels;

    // How many pixels that both pictures show differ; -1 when they show different areas.
    int DifferencesFrom(const ViewPicture& other) const
    {
        if (region != other.region) return -1;
        int differences = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] != kLeftOut && other.pixels[i] != kLeftOut && pixels[i] != other.pixels[i]) ++differences;
        }
        return differences;
    }

    // How many pixels that both pictures show are shown here but not in `redrawn`: a colour
    // where the redraw has the background, or the white of a highlight or a rubber band
    // where it has anything else. Something is left on the screen that the board does not
    // hold. (Pixels the other way round are not counted: an erase paints the background
    // over whatever lies under the erased object, and a new object is drawn over older ones
    // whatever their layers, so until the next redraw a view may lack pixels or show them
    // in another object's colour.)
    int LeftBehindComparedWith(const ViewPicture& redrawn) const
    {
        if (region != redrawn.region) return -1;
        int left = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const int shown = pixels[i];
            const int fresh = redrawn.pixels[i];
            if (shown == kLeftOut || fresh == kLeftOut || shown == fresh) continue;
            if (fresh == kit::Black || shown == kit::White) ++left;
        }
        return left;
    }
};

// The screen pixels of the grid dots of a view.
inline std::vector<kit::Point> GridDots(const BoardView& view)
{
    std::vector<kit::Point> dots;
    const int grid = std::max<int>(settings.grid, 1);
    const int x1 = view.originX + view.extentX;
    const int y1 = view.originY + view.extentY;
    for (int gx = view.originX / grid * grid + grid; gx < x1; gx += grid) {
        for (int gy = view.originY / grid * grid + grid; gy < y1; gy += grid) {
            dots.push_back(MapToScreen(view, static_cast<std::int16_t>(gx), static_cast<std::int16_t>(gy)));
        }
    }
    return dots;
}

// The picture of the view of `window` as the screen shows it now.
inline ViewPicture PictureOfView(const kit::Screen& screen, const BoardWindow& window)
{
    const BoardView& view = window.View();
    ViewPicture picture;
    picture.region = view.ViewRegion();
    picture.region.top += kit::Painter::kCellHeight + 2;  // below the status line
    const kit::Rect& r = picture.region;
    const int width = r.right - r.left + 1;
    picture.pixels.reserve(static_cast<std::size_t>(width) * std::max(0, r.bottom - r.top + 1));
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) {
            picture.pixels.push_back(screen.Owner(x, y) == window.Id() ? screen.Get(x, y) : ViewPicture::kLeftOut);
        }
    }
    for (const kit::Point dot : GridDots(view)) {
        if (r.Contains(dot)) picture.pixels[(dot.y - r.top) * width + (dot.x - r.left)] = ViewPicture::kLeftOut;
    }
    return picture;
}
