// A board drawn the way a board view draws it, into a picture of any size without a
// window: the view region is the whole picture, and no grid or status line is drawn.
#pragma once

#include <cstdint>
#include <functional>

#include "kit/Screen.h"

class BoardView;
class ObjectList;

struct ViewWindow {
    std::int16_t originX = 0;
    std::int16_t originY = 0;
    std::int16_t extentX = 4000;
    std::int16_t extentY = 4000;
};

// The smallest view with square pixels that holds every object of the list with a small
// margin, for a picture of the given size; the default view for an empty list.
ViewWindow FitView(const ObjectList& list, int width, int height);

// Draws the list with its own DrawAll through a detached view on `picture`, with the
// given view and visible layers; then `over`, when given, draws what it will over the board
// through the same view.
void DrawBoardPicture(ObjectList& list, const ViewWindow& view, std::uint16_t layers, kit::Screen& picture,
                      const std::function<void(BoardView&)>& over = {});
