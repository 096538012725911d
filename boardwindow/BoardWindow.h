// The movable, sizeable window in which the user sees and edits the Board. Its client
// area is one board view; its system button opens the view operations: "~Layer",
// "~Redraw", "Zoom ~In", "Zoom ~Out", "~Center", and "~Close". Each operation acts on the
// current view, whichever window's menu was opened. There may be any number of board
// windows over the one Board, each with its own mapping and layers.
#pragma once

#include "boardwindow/BoardWindowView.h"
#include "kit/Window.h"

class BoardWindow : public kit::Window {
public:
    // At column 7, row 7, 40 x 20 cells; the caller adds it to the window manager.
    BoardWindow();

    BoardWindowView& View() const { return *view_; }

    // A command working on this window's view ends when the window closes.
    void Closed() override;
    // The arrows and Home move the current view (boardwindow/ViewNavigation.h); other keys
    // go to the window.
    int HandleEvent(kit::Event& event) override;

private:
    BoardWindowView* view_;
};

// The title of every board window (the intro box has the same).
inline constexpr const char* kBoardWindowTitle = " - Veldrin V2.7 Intro - ";
