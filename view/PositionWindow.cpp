/*
 * Builds the position window and registers it as the instance that Instance() returns. Show
 * formats each point into the window's string field, which is bound to text_.
 */
#include "view/PositionWindow.h"

#include <cstdio>
#include <memory>

#include "kit/Desktop.h"
#include "kit/StringField.h"
#include "kit/WindowManager.h"

namespace {

constexpr int kWidthCells = 14;
constexpr int kHeightCells = 3;
constexpr std::size_t kMaxTextLength = 30;

}  // namespace

PositionWindow::PositionWindow(int left, int top)
    : kit::Window(left, top, kWidthCells, kHeightCells, kit::kNoSize | kit::kNoDestroy)
{
    instance_ = this;
    AddBorder();
    SetTitle("Position");
    field_ = Add(std::make_unique<kit::StringField>(1, 0, 12, &text_, kMaxTextLength, kit::kFieldNotSelectable));
    Show(0, 0);
    if (kit::Desktop* desktop = kit::CurrentDesktop()) desktop->windows.Add(this);
}

PositionWindow::~PositionWindow()
{
    // The pointer is cleared only when this window is the registered one, so destroying an older
    // window leaves a newer registration in place.
    if (instance_ == this) instance_ = nullptr;
}

// Five places each; a negative value keeps its sign within them (-50 shows as -0050).
void PositionWindow::Show(int x, int y)
{
    char text[32];
    std::snprintf(text, sizeof text, "%05d,%05d", x, y);
    field_->SetText(text);
}
