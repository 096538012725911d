/*
 * Draws, erases, boxes, moves and writes a pin from its centre and three diameters. IsMarker and
 * IsHole, asked in that order, choose the figure and what erasing covers, so a pin whose diameters
 * are all 0 counts as a marker. Reach takes the diameters by size, so a negative one still widens
 * the box.
 */
#include "model/PinObject.h"

#include <algorithm>

#include "settings/Settings.h"
#include "model/BoardWriter.h"
#include "view/Drawing.h"

namespace {

constexpr std::int16_t kCrossReach = 25;  // board units from the centre to each arm's end
constexpr int kFilled = -1;
constexpr int kOutline = 0;

}  // namespace

PinObject::PinObject(std::int16_t x, std::int16_t y, std::int16_t outer, std::int16_t second, std::int16_t inner)
    : BoardObject(ObjectKind::Pin), x_(x), y_(y), outerDiameter_(outer), secondDiameter_(second), innerDiameter_(inner)
{
}

void PinObject::Erase()
{
    // A marker paints over only its cross; a hole or pad fills its whole outer disc with the
    // background, which also covers a pad's inner disc.
    if (IsMarker()) {
        DrawCross(kBackgroundColour);
    } else {
        DrawCircle(CurrentView, x_, y_, 0, 360, outerDiameter_, kFilled, kBackgroundColour, 0);
    }
}

void PinObject::MoveBy(std::int16_t dx, std::int16_t dy)
{
    x_ = Wrap(x_ + dx);
    y_ = Wrap(y_ + dy);
}

void PinObject::CopyBy(std::int16_t dx, std::int16_t dy)
{
    PlaceCopy(std::make_unique<PinObject>(*this), dx, dy);
}

void PinObject::Write(BoardSink& file) const
{
    WriteFormatted(file, "pin {\n");
    BoardObject::Write(file);
    WriteFormatted(file, "position %d %d %d %d %d\n", x_, y_, outerDiameter_, secondDiameter_, innerDiameter_);
    WriteFormatted(file, "}\n");
}

BoardBox PinObject::Bounds() const
{
    // Half-extents: outer 50 and second 30 at (100, 200) give left 50, bottom 170, right 150 and
    // top 230; the inner diameter plays no part.
    return {Wrap(x_ - outerDiameter_), Wrap(y_ - secondDiameter_), Wrap(x_ + outerDiameter_),
            Wrap(y_ + secondDiameter_)};
}

BoardBox PinObject::Reach() const
{
    // int{kCrossReach} gives std::max a single type. For example, outer 60, second -80 and inner
    // 30 reach 80 units; a marker with all three at 0 reaches the cross's 25.
    const auto size = [](std::int16_t diameter) { return diameter < 0 ? -diameter : static_cast<int>(diameter); };
    const int reach = std::max({size(outerDiameter_), size(secondDiameter_), size(innerDiameter_), int{kCrossReach}});
    return Grown({x_, y_, x_, y_}, reach);
}

void PinObject::Rotate(std::int16_t a, std::int16_t b)
{
    QuarterTurn(x_, y_, a, b);
}

void PinObject::ApplySettings()
{
    BoardObject::ApplySettings();
    outerDiameter_ = settings.pinOuterDiameter;
    secondDiameter_ = settings.pinSecondDiameter;
    innerDiameter_ = settings.pinInnerDiameter;
}

void PinObject::SetPin(std::int16_t x, std::int16_t y, std::int16_t outer, std::int16_t second, std::int16_t inner)
{
    x_ = x;
    y_ = y;
    outerDiameter_ = outer;
    secondDiameter_ = second;
    innerDiameter_ = inner;
}

void PinObject::DrawFigure(ObjectColour colour)
{
    if (IsMarker()) {
        DrawCross(colour);
    } else if (IsHole()) {
        DrawCircle(CurrentView, x_, y_, 0, 360, outerDiameter_, kOutline, colour, 0);
    } else {
        DrawCircle(CurrentView, x_, y_, 0, 360, outerDiameter_, kFilled, colour, 0);
        DrawCircle(CurrentView, x_, y_, 0, 360, innerDiameter_, kFilled, kBackgroundColour, 0);
    }
}

bool PinObject::IsMarker() const
{
    return outerDiameter_ == 0 && secondDiameter_ == 0;
}

bool PinObject::IsHole() const
{
    return outerDiameter_ == secondDiameter_ && secondDiameter_ == innerDiameter_;
}

void PinObject::DrawCross(ObjectColour colour)
{
    // Two diagonals, each running kCrossReach units either way on both axes, cross at the centre.
    DrawLine(CurrentView, Wrap(x_ - kCrossReach), Wrap(y_ + kCrossReach), Wrap(x_ + kCrossReach),
             Wrap(y_ - kCrossReach), colour, 0);
    DrawLine(CurrentView, Wrap(x_ + kCrossReach), Wrap(y_ + kCrossReach), Wrap(x_ - kCrossReach),
             Wrap(y_ - kCrossReach), colour, 0);
}
