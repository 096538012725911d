// Zooming a view: the new mapping from the old one, on a view of its own (no window).
#include <gtest/gtest.h>

#include "boardwindow/ViewZoom.h"
#include "kit/Screen.h"
#include "tests/support/ViewMappingValues.h"

namespace {

using view_test::Mapping;

struct ZoomCase {
    const char* name;
    Mapping before;
    Mapping after;
};

Mapping Zoomed(void (*zoom)(BoardView&), const Mapping& before)
{
    kit::Screen screen;
    BoardView view(screen, screen.Bounds());
    view.originX = static_cast<std::int16_t>(before.originX);
    view.originY = static_cast<std::int16_t>(before.originY);
    view.extentX = static_cast<std::int16_t>(before.extentX);
    view.extentY = static_cast<std::int16_t>(before.extentY);
    zoom(view);
    return {view.originX, view.originY, view.extentX, view.extentY};
}

TEST(ViewZoom, ZoomOutDoublesAboutTheCentreAndStaysWithinTheBoard)
{
    const ZoomCase cases[] = {
        // Pushed up from below 0 on both sides.
        {"new view", {0, 0, 4000, 4000}, {0, 0, 8000, 8000}},
        // The half sizes are cut to 5500 and then to 4000, keeping the proportions.
        {"at the limit", {0, 0, 8000, 8000}, {0, 0, 8000, 8000}},
        // A wide view: the width is cut to the board's and the height follows the ratio.
        {"wide", {1000, 1000, 6000, 3000}, {0, 0, 11000, 5500}},
        // Beyond the right edge, then beyond the top: both limits move the view back.
        {"right and top", {8000, 1000, 4000, 4000}, {0, 0, 8000, 8000}},
        // Small views simply double.
        {"small", {2000, 2000, 1000, 1000}, {1500, 1500, 2000, 2000}},
        // A view with no height has no proportions to keep: left alone.
        {"no height", {0, 0, 4000, 0}, {0, 0, 4000, 0}},
    };
    for (const ZoomCase& c : cases) EXPECT_EQ(Zoomed(ZoomOut, c.before), c.after) << c.name;
}

TEST(ViewZoom, ZoomInHalvesAboutTheCentreWhileHalfTheExtentCoversTheScreen)
{
    const ZoomCase cases[] = {
        {"new view", {0, 0, 4000, 4000}, {1000, 1000, 2000, 2000}},
        {"second", {1000, 1000, 2000, 2000}, {1500, 1500, 1000, 1000}},
        {"refused across", {1500, 1500, 1000, 1000}, {1500, 1500, 1000, 1000}},
        // Half the height, 479, is not less than the screen's largest row: allowed.
        {"just allowed", {0, 0, 2000, 958}, {500, 240, 1000, 479}},
        {"refused upward", {0, 0, 2000, 956}, {0, 0, 2000, 956}},
    };
    for (const ZoomCase& c : cases) EXPECT_EQ(Zoomed(ZoomIn, c.before), c.after) << c.name;
}

}  // namespace
