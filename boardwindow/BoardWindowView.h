// The board view that fills a board window's client area. Beside what every view does
// with an event (recording its pixel size, becoming the current view when the event means
// the user works in it), it shares its layers with the model when it becomes current,
// keeps its scale when the window changes size, repaints what the window system asks it to
// show again, and zooms about the pointer when the mouse wheel turns over it.
//
// The live views are kept in the order the user last worked in them, so that when the
// current view's window closes, the most recently active other one becomes current.
#pragma once

#include <vector>

#include "view/BoardView.h"

class BoardWindowView : public BoardView {
public:
    BoardWindowView();
    // Hands the current view over to the most recently active other live view.
    ~BoardWindowView() override;

    int HandleEvent(kit::Event& event) override;

    // Live views, the most recently active first.
    static const std::vector<BoardWindowView*>& LiveViews();
    // Whether the view is one of them (a view that may have closed since it was noted).
    static bool IsLive(const BoardView* view);

private:
    // Keeps the scale and the lower-left corner when the region changed size: the extents
    // follow the new pixel size.
    void Rescale(bool creating);
    void MarkActive();
};
