#include "view/BoardView.h"

BoardView* CurrentView = nullptr;

bool MeansWorkInView(const kit::Event& event)
{
    return event.type == kit::kMouseEvent || event.type == kit::kWheelEvent || event.type == kit::kKeyboardEvent ||
           event.type == kit::kCurrentCode;
}

BoardView::BoardView() : kit::WindowObject(0, 0, 0, 0)
{
    SetFillsClient(true);
}

// A detached view has its region from the start, so it records its pixel size at once;
// a view in a window records it when the window first sends it a notification.
BoardView::BoardView(kit::Screen& surface, const kit::Rect& region)
    : kit::WindowObject(0, 0, 0, 0), clipRegion(region), surface_(&surface), detachedRegion_(region)
{
    RecordPixelSize();
}

BoardView::~BoardView()
{
    if (CurrentView == this) CurrentView = nullptr;
    for (ViewOverlay* overlay : overlays_) overlay->ViewGone();
}

kit::Rect BoardView::ViewRegion() const
{
    return surface_ ? detachedRegion_ : Region();
}

kit::Painter BoardView::MakeViewPainter(const kit::Rect& clip)
{
    if (surface_) return kit::Painter(*surface_, clip);
    return MakePainter(clip);  // the client area, and only the pixels the window shows
}

void BoardView::RecordPixelSize()
{
    const kit::Rect region = ViewRegion();
    if (region.right - region.left < 0 || region.bottom - region.top < 0) return;
    pixelWidth = static_cast<std::int16_t>(region.right - region.left);
    pixelHeight = static_cast<std::int16_t>(region.bottom - region.top);
}

// The size is recorded before the kit's default handling, so on a size change it still
// holds the old one.
void BoardView::TakeEvent()
{
    RecordPixelSize();
    clipRegion = ViewRegion();
}

// A board window's view adds rescaling and redrawing (boardwindow/BoardWindowView.h).
int BoardView::HandleEvent(kit::Event& event)
{
    TakeEvent();
    if (MeansWorkInView(event)) CurrentView = this;
    return WindowObject::HandleEvent(event);
}

void BoardView::RemoveOverlay(ViewOverlay* overlay)
{
    std::erase(overlays_, overlay);
}
