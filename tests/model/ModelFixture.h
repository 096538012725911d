// A board model in a test: a headless desktop for the answers to " Select? ", a detached
// 640 x 480 board view as the CurrentView (4000 x 4000 board units from the origin), an
// empty Board, and the layer globals and settings as at start.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "settings/Settings.h"
#include "model/BoardWriter.h"
#include "kit/Screen.h"
#include "model/BoardObject.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "tests/support/HeadlessDesktop.h"
#include "view/BoardView.h"

class ModelTest : public ::testing::Test {
protected:
    ModelTest()
    {
        CurrentView = &view;
        Board = &board;
        CurrentLayer = 3;
        VisibleLayers = 0xFFFF;
        settings = Settings{};
    }
    ~ModelTest() override
    {
        Board = nullptr;
        CurrentView = nullptr;
    }

    // A left (accept) or right (decline) click inside the view, as press and release.
    void QueueAccept() { desktop.QueueClick(320, 240, kit::kLeftButton); }
    void QueueDecline() { desktop.QueueClick(320, 240, kit::kRightButton); }

    void ClearSurface() { std::fill_n(surface.Pixels(), surface.Width() * surface.Height(), 0); }
    std::vector<std::uint8_t> Snapshot() const
    {
        return {surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height()};
    }

    // The pixels of the view's surface that are not background.
    int LitPixels() const
    {
        int lit = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) lit += surface.Get(x, y) != 0;
        }
        return lit;
    }

    HeadlessDesktop desktop;
    kit::Screen surface{640, 480};
    BoardView view{surface, kit::Rect{0, 0, 639, 479}};
    ObjectList board;
};

inline std::size_t Count(const ObjectList& list)
{
    return static_cast<std::size_t>(std::distance(list.begin(), list.end()));
}

// The records an object or a list writes, with plain "\n" line ends.
inline std::string Unix(std::string_view text)
{
    std::string plain;
    for (char c : text) {
        if (c != '\r') plain.push_back(c);
    }
    return plain;
}
inline std::string Records(const BoardObject& object)
{
    MemorySink sink;
    object.Write(sink);
    return Unix(sink.Text());
}
inline std::string Records(const ObjectList& list)
{
    MemorySink sink;
    list.WriteAll(sink);
    return Unix(sink.Text());
}
