#include "tools/export/DrillWriter.h"

#include <cstdio>
#include <map>
#include <vector>

#include "tools/export/BoardGeometry.h"

namespace {

constexpr int kFirstLayer = 0;
constexpr int kLastLayer = 15;

struct Tool {
    bool plated = false;
    int diameter = 0;  // board units
    // Plated tools first, each kind by growing diameter.
    auto operator<=>(const Tool& other) const
    {
        if (plated != other.plated) return other.plated <=> plated;
        return diameter <=> other.diameter;
    }
    bool operator==(const Tool&) const = default;
};

class HoleCollector final : public FigureVisitor {
public:
    void Line(int, StrokePoint, StrokePoint) override {}
    void Trace(int, StrokePoint, StrokePoint, int) override {}
    void Pad(int layer, StrokePoint centre, int, int inner) override { Add(layer, {true, inner}, centre); }
    void Hole(int layer, StrokePoint centre, int diameter) override { Add(layer, {false, diameter}, centre); }
    void Marker(int, StrokePoint) override {}
    void TextStroke(int, StrokePoint, StrokePoint, int) override {}

    const std::map<Tool, std::vector<StrokePoint>>& Hits() const { return hits_; }

private:
    void Add(int layer, Tool tool, StrokePoint centre)
    {
        if (layer < kFirstLayer || layer > kLastLayer || tool.diameter <= 0) return;
        hits_[tool].push_back(centre);
    }

    std::map<Tool, std::vector<StrokePoint>> hits_;
};

std::string Number(double value, const OutputUnit& unit)
{
    char text[40];
    std::snprintf(text, sizeof text, unit.metric ? "%.3f" : "%.4f", value * unit.perBoardUnit);
    return text;
}

std::string ToolAttribute(const Tool& tool)
{
    return tool.plated ? "; #@! TA.AperFunction,Plated,PTH,ComponentDrill\n"
                       : "; #@! TA.AperFunction,NonPlated,NPTH,ComponentDrill\n";
}

}  // namespace

std::string DrillFile(const ObjectList& board, BoardUnit boardUnit)
{
    HoleCollector collector;
    VisitFigures(board, collector);
    const OutputUnit unit = OutputUnitOf(boardUnit);

    std::string text = "M48\n";
    text += "; #@! TF.GenerationSoftware,Veldrin,veldrin-export,1.0\n";
    text += "FMAT,2\n";
    text += unit.metric ? "METRIC,LZ\n" : "INCH,LZ\n";
    int number = 1;
    for (const auto& [tool, hits] : collector.Hits()) {
        text += ToolAttribute(tool);
        text += "T" + std::to_string(number++) + "C" + Number(tool.diameter, unit) + "\n";
    }
    text += "%\nG90\nG05\n";
    number = 1;
    for (const auto& [tool, hits] : collector.Hits()) {
        text += "T" + std::to_string(number++) + "\n";
        for (const StrokePoint& hit : hits) text += "X" + Number(hit.x, unit) + "Y" + Number(hit.y, unit) + "\n";
    }
    text += "T0\nM30\n";
    return text;
}
