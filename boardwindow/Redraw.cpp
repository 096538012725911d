#include "boardwindow/Redraw.h"

#include <algorithm>

#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"
#include "view/Colours.h"
#include "view/Mapping.h"

namespace {

// The hourglass while the board is drawn; without a running desktop there is no pointer.
void SetPointer(std::uint16_t shape)
{
    if (kit::Desktop* desktop = kit::CurrentDesktop()) desktop->events.DeviceCommand(shape);
}

void WriteStatusText(BoardView& view)
{
    const kit::Rect region = view.ViewRegion();
    kit::Painter painter = view.MakeViewPainter(region);
    painter.Text(region.left, region.top + 2, view.statusText, ScreenColourOf(kHighlightColour));
}

// Objects draw through the current view and test the shared visible layers. A view the
// window system repaints while the user works in another is drawn as the current one for
// that time; then the current view and its layers are back.
class DrawnAsCurrent {
public:
    explicit DrawnAsCurrent(BoardView& view) : current_(CurrentView), layer_(CurrentLayer), visible_(VisibleLayers)
    {
        CurrentView = &view;
        ShareLayers(view);
    }
    ~DrawnAsCurrent()
    {
        CurrentView = current_;
        CurrentLayer = layer_;
        VisibleLayers = visible_;
    }
    DrawnAsCurrent(const DrawnAsCurrent&) = delete;
    DrawnAsCurrent& operator=(const DrawnAsCurrent&) = delete;

private:
    BoardView* current_;
    std::int16_t layer_;
    std::uint16_t visible_;
};

// The repaint itself, of a view that is the current one.
void RedrawCurrent(BoardView* view, std::optional<kit::Rect> region)
{
    const kit::Rect whole = view->ViewRegion();
    view->clipRegion = region.value_or(whole);
    const bool nothingToDraw = region && region->left == -1 && region->top == -1;
    if (!nothingToDraw) {
        SetPointer(kit::kPointerHourglass);
        view->clipRegion = view->clipRegion.Intersect(whole);
        view->MakeViewPainter(view->clipRegion).FillRect(view->clipRegion, ScreenColourOf(kBackgroundColour));
        if (Board) Board->DrawAll();
        DrawGrid(*view);
        WriteStatusText(*view);
        for (ViewOverlay* overlay : view->Overlays()) overlay->DrawOverlay();
        SetPointer(kit::kPointerArrow);
    }
    view->clipRegion = whole;
}

}  // namespace

void ShareLayers(const BoardView& view)
{
    CurrentLayer = view.currentLayer;
    VisibleLayers = view.visibleLayers;
}

void Redraw(BoardView* view, std::optional<kit::Rect> region)
{
    if (!view) return;
    if (view != CurrentView) {
        const DrawnAsCurrent drawn(*view);
        RedrawCurrent(view, region);
        return;
    }
    ShareLayers(*view);
    RedrawCurrent(view, region);
}

void DrawGrid(BoardView& view)
{
    if (!ViewMaps(view)) return;
    const int grid = std::max<int>(settings.grid, 1);
    const int x0 = view.originX;
    const int x1 = view.originX + view.extentX;
    const int y0 = view.originY;
    const int y1 = view.originY + view.extentY;
    if (x1 == x0 || y1 == y0 || (x1 - x0) / grid > 40) return;
    kit::Painter painter = view.MakeViewPainter(view.clipRegion);
    const std::uint8_t white = ScreenColourOf(kHighlightColour);
    for (int gx = x0 / grid * grid + grid; gx < x1; gx += grid) {
        for (int gy = y0 / grid * grid + grid; gy < y1; gy += grid) {
            const kit::Point dot = MapToScreen(view, static_cast<std::int16_t>(gx), static_cast<std::int16_t>(gy));
            painter.Plot(dot.x, dot.y, white);
        }
    }
}
