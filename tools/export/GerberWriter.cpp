#include "tools/export/GerberWriter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/export/BoardGeometry.h"

namespace {

constexpr int kFirstLayer = 0;
constexpr int kLastLayer = 15;
constexpr int kFirstApertureCode = 10;  // codes below 10 are reserved by the format
constexpr double kCoordinateScale = 1e6;  // six decimals: the file counts millionths of its unit

// A round aperture: its diameter in millionths of the output unit.
struct Aperture {
    long long diameter = 0;
    auto operator<=>(const Aperture&) const = default;
};

struct Spot {
    long long x = 0;
    long long y = 0;
    bool operator==(const Spot&) const = default;
};

// A draw from `from` to `to`, or a flash at `from`.
struct Operation {
    Aperture aperture;
    bool flash = false;
    Spot from;
    Spot to;
};

// Collects each layer's operations in the order of the walk.
class GerberCollector final : public FigureVisitor {
public:
    explicit GerberCollector(const GerberSettings& settings)
        : settings_(settings), unit_(OutputUnitOf(settings.unit)),
          lineWidth_(settings.lineWidth ? Scaled(*settings.lineWidth) : InMillionths(DefaultLineWidth(unit_)))
    {
    }

    void Line(int layer, StrokePoint from, StrokePoint to) override { Draw(layer, {lineWidth_}, from, to); }
    void Trace(int layer, StrokePoint from, StrokePoint to, int width) override
    {
        // A trace without a width is drawn like a line.
        Draw(layer, {width > 0 ? Scaled(width) : lineWidth_}, from, to);
    }
    void Pad(int layer, StrokePoint centre, int outer, int inner) override
    {
        // The pad is solid copper: its hole is drilled (the drill file), not left out of the
        // artwork. A pad whose hole is as wide as the pad keeps no copper.
        if (outer <= 0 || inner >= outer) return;
        Add(layer, {{Scaled(outer)}, true, At(centre), At(centre)});
    }
    void Hole(int, StrokePoint, int) override {}
    void Marker(int, StrokePoint) override {}
    void TextStroke(int layer, StrokePoint from, StrokePoint to, int size) override
    {
        if (size <= 0) return;
        Draw(layer, {Scaled(size * kTextStrokeFraction)}, from, to);
    }

    const std::map<int, std::vector<Operation>>& Layers() const { return layers_; }
    const OutputUnit& Unit() const { return unit_; }

private:
    static long long InMillionths(double outputUnits) { return std::llround(outputUnits * kCoordinateScale); }
    long long Scaled(double boardUnits) const { return InMillionths(boardUnits * unit_.perBoardUnit); }
    Spot At(StrokePoint point) const { return {Scaled(point.x), Scaled(point.y)}; }

    bool Wanted(int layer) const
    {
        return layer >= kFirstLayer && layer <= kLastLayer && MaskShowsLayer(settings_.layers, layer);
    }
    void Add(int layer, const Operation& operation)
    {
        if (Wanted(layer)) layers_[layer].push_back(operation);
    }
    void Draw(int layer, Aperture aperture, StrokePoint from, StrokePoint to)
    {
        Add(layer, {aperture, false, At(from), At(to)});
    }

    const GerberSettings& settings_;
    OutputUnit unit_;
    long long lineWidth_;
    std::map<int, std::vector<Operation>> layers_;
};

std::string Decimal(long long millionths)
{
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%06lld", millionths < 0 ? "-" : "", std::llabs(millionths) / 1000000,
                  std::llabs(millionths) % 1000000);
    return text;
}

std::string Coordinates(Spot spot)
{
    char text[64];
    std::snprintf(text, sizeof text, "X%lldY%lld", spot.x, spot.y);
    return text;
}

std::string Header(int layer, const OutputUnit& unit)
{
    std::string text;
    text += "G04 #@! TF.GenerationSoftware,Veldrin,veldrin-export,1.0*\n";
    text += "G04 #@! TF.FileFunction,Other,Layer " + std::to_string(layer) + "*\n";
    text += "G04 #@! TF.FilePolarity,Positive*\n";
    text += "%FSLAX66Y66*%\n";
    text += unit.metric ? "%MOMM*%\n" : "%MOIN*%\n";
    text += "%LPD*%\n";
    return text;
}

// The aperture codes of a layer in the order the apertures first appear, declared once each.
std::map<Aperture, int> ApertureCodes(const std::vector<Operation>& operations, std::string& text)
{
    std::map<Aperture, int> codes;
    for (const Operation& operation : operations) {
        const int next = kFirstApertureCode + static_cast<int>(codes.size());
        const auto [at, added] = codes.try_emplace(operation.aperture, next);
        if (!added) continue;
        text += "%ADD" + std::to_string(at->second) + "C," + Decimal(operation.aperture.diameter) + "*%\n";
    }
    return codes;
}

std::string LayerText(int layer, const std::vector<Operation>& operations, const OutputUnit& unit)
{
    std::string text = Header(layer, unit);
    const std::map<Aperture, int> codes = ApertureCodes(operations, text);
    text += "G01*\n";
    int currentCode = 0;
    std::optional<Spot> pen;
    for (const Operation& operation : operations) {
        const int code = codes.at(operation.aperture);
        if (code != currentCode) {
            text += "D" + std::to_string(code) + "*\n";
            currentCode = code;
        }
        if (operation.flash) {
            text += Coordinates(operation.from) + "D03*\n";
            pen = operation.from;
            continue;
        }
        if (pen != operation.from) text += Coordinates(operation.from) + "D02*\n";
        text += Coordinates(operation.to) + "D01*\n";
        pen = operation.to;
    }
    text += "M02*\n";
    return text;
}

}  // namespace

std::map<int, std::string> GerberLayers(const ObjectList& board, const GerberSettings& settings)
{
    GerberCollector collector(settings);
    VisitFigures(board, collector);
    std::map<int, std::string> files;
    for (const auto& [layer, operations] : collector.Layers()) {
        files[layer] = LayerText(layer, operations, collector.Unit());
    }
    return files;
}
