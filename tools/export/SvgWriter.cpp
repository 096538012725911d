/*
 * Renders the board as SVG. SvgCollector visits every figure, turns each one into SVG elements,
 * appends them to one of eight pass strings by layer and widens a running box. Picture then sizes
 * the view from that box, paints a black background and writes the passes from 7 down to 0 inside
 * a group that flips y. Elements on layers hidden by the mask are dropped, but every figure still
 * widens the box.
 */
#include "tools/export/SvgWriter.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdio>

#include "kit/Palette.h"
#include "fabrication/BoardGeometry.h"
#include "fabrication/PinKinds.h"
#include "view/Colours.h"

namespace {

// Every layer from 7 up shares the last pass string.
constexpr int kPasses = 8;          // layers above 7 draw in the pass of layer 7
// The picture is scaled so that its longer side is 1024 pixels.
constexpr double kPictureSide = 1024;  // pixels on the longer side of the picture

std::string Colour(int layer)
{
    const kit::Rgb rgb = kit::kScreenPalette[ScreenColourOf(LayerColour(static_cast<std::int16_t>(layer)))];
    char text[8];
    // The #rrggbb text is seven characters plus the terminator, which exactly fills the buffer.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string Number(double value)
{
    char text[32];
    // Six significant digits: 1234567 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

class SvgCollector final : public FigureVisitor {
public:
    SvgCollector(std::uint16_t layers, const LayerStack& stack) : layers_(layers), stack_(stack) {}

    void Line(int layer, StrokePoint from, StrokePoint to) override { Hairline(layer, from, to); }
    void Trace(int layer, StrokePoint from, StrokePoint to, int width) override
    {
        // A trace with no positive width is drawn as a one-pixel hairline instead.
        if (width <= 0) return Hairline(layer, from, to);
        Element(layer, "<line " + Ends(from, to) + " stroke=\"" + Colour(layer) + "\" stroke-width=\"" + Number(width) +
                           "\" stroke-linecap=\"round\"/>");
        // Round caps reach half the width past each end, so the box grows by that much.
        Reach(from, width / 2.0);
        Reach(to, width / 2.0);
    }
    // A plated pad is drawn where it was drawn and on every copper layer, as it is made.
    void Pad(int layer, StrokePoint centre, int outer, int inner) override
    {
        if (outer <= 0) return;
        PadOn(layer, centre, outer, inner);
        // The pad is already drawn on its own layer, so it is repeated only on the other copper
        // layers.
        if (PadIsPlated(inner)) {
            for (const int copper : stack_.CopperLayers()) {
                if (copper != layer) PadOn(copper, centre, outer, inner);
            }
        }
        Reach(centre, outer / 2.0);
    }
    void Hole(int layer, StrokePoint centre, int diameter) override
    {
        const std::string outline = "fill=\"none\" stroke=\"" + Colour(layer) + "\"" + kHairline;
        Element(layer, Circle(centre, std::max(diameter, 0), outline));
        Reach(centre, diameter / 2.0);
    }
    void Marker(int layer, StrokePoint centre) override
    {
        // The two crossing diagonals span arm units each way from the centre.
        const double arm = kMarkerArm;
        Hairline(layer, {centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm});
        Hairline(layer, {centre.x + arm, centre.y + arm}, {centre.x - arm, centre.y - arm});
    }
    // The stroke width is ignored; text is always drawn as hairlines.
    void TextStroke(int layer, StrokePoint from, StrokePoint to, int) override { Hairline(layer, from, to); }

    std::string Picture() const;

private:
    // With non-scaling-stroke, the width stays one screen pixel however the viewBox scales.
    static constexpr const char* kHairline = " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";

    static std::string Ends(StrokePoint from, StrokePoint to)
    {
        return "x1=\"" + Number(from.x) + "\" y1=\"" + Number(from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" +
               Number(to.y) + "\"";
    }
    static std::string Circle(StrokePoint centre, int diameter, const std::string& paint)
    {
        return "<circle cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" + Number(diameter / 2.0) +
               "\" " + paint + "/>";
    }
    void PadOn(int layer, StrokePoint centre, int outer, int inner)
    {
        Element(layer, Circle(centre, outer, "fill=\"" + Colour(layer) + "\""));
        // The hole is appended after the disc, so it is painted over it in black.
        if (inner > 0) Element(layer, Circle(centre, inner, "fill=\"black\""));
    }
    void Hairline(int layer, StrokePoint from, StrokePoint to)
    {
        Element(layer, "<line " + Ends(from, to) + " stroke=\"" + Colour(layer) + "\" stroke-linecap=\"round\"" +
                           kHairline + "/>");
        Reach(from, 0);
        Reach(to, 0);
    }
    void Element(int layer, const std::string& element)
    {
        if (!MaskShowsLayer(layers_, layer)) return;
        // Appending in arrival order keeps list order within a pass.
        passes_[std::min(layer, kPasses - 1)] += element + "\n";
        shown_ = true;
    }
    // Widens the picture's box to hold the point with a reach around it.
    void Reach(StrokePoint point, double reach)
    {
        left_ = std::min(left_, point.x - reach);
        right_ = std::max(right_, point.x + reach);
        bottom_ = std::min(bottom_, point.y - reach);
        top_ = std::max(top_, point.y + reach);
    }

    std::uint16_t layers_;
    const LayerStack& stack_;
    std::array<std::string, kPasses> passes_;
    bool shown_ = false;
    // The box starts inverted, so the first Reach sets all four sides.
    double left_ = DBL_MAX, bottom_ = DBL_MAX, right_ = -DBL_MAX, top_ = -DBL_MAX;
};

std::string SvgCollector::Picture() const
{
    double left = 0, bottom = 0, right = 1000, top = 1000;  // an empty board shows an empty square
    if (shown_ && left_ <= right_) {
        // The margin is a twentieth of the longer side plus 10: a 2000 by 1000 box gets 110.
        const double margin = std::max(right_ - left_, top_ - bottom_) / 20 + 10;
        left = left_ - margin;
        bottom = bottom_ - margin;
        right = right_ + margin;
        top = top_ + margin;
    }
    const double width = right - left;
    const double height = top - bottom;
    // Pixels per board unit: for 2220 by 1220 this is 1024/2220 ≈ 0.461, giving about 1024 by 563
    // pixels.
    const double pixels = kPictureSide / std::max(width, height);
    // Board y grows upward, SVG y downward: the group turns the board over.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Because the group maps board y to -y, the view starts at -top.
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width * pixels) + "\" height=\"" +
            Number(height * pixels) + "\" viewBox=\"" + Number(left) + " " + Number(-top) + " " + Number(width) + " " +
            Number(height) + "\">\n";
    // The background sits outside the flipping group, so it uses the already-flipped coordinates.
    text += "<rect x=\"" + Number(left) + "\" y=\"" + Number(-top) + "\" width=\"" + Number(width) + "\" height=\"" +
            Number(height) + "\" fill=\"black\"/>\n";
    text += "<g transform=\"scale(1,-1)\">\n";
    // Pass 0 is written last, so it is painted on top.
    for (int pass = kPasses - 1; pass >= 0; --pass) {
        if (passes_[pass].empty()) continue;
        text += "<g id=\"layer-" + std::to_string(pass) + "\">\n" + passes_[pass] + "</g>\n";
    }
    text += "</g>\n</svg>\n";
    return text;
}

}  // namespace

std::string SvgPicture(const ObjectList& board, std::uint16_t layers, const LayerStack& stack)
{
    SvgCollector collector(layers, stack);
    // Picture reads the passes and the box, so it must run after the visit.
    VisitFigures(board, collector);
    return collector.Picture();
}
