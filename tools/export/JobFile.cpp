/*
 * Builds the Gerber job file's JSON by joining strings: a header with the generator and a UTC
 * creation time, the board's general specs, and one attribute object for each file passed in.
 * Every string value goes through Quoted and every length through Millimetres, so the text stays
 * valid JSON with four-decimal sizes. The time is a parameter rather than read here, so the same
 * inputs always give the same text.
 */
#include "tools/export/JobFile.h"

#include <cstdio>

#include "fabrication/BoardChecks.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped; other bytes as they are.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Millimetres(double value)
{
    char text[40];
    // Always four decimals: a 2000 mil side times 0.0254 is written as 50.8000.
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string Timestamp(std::time_t now)
{
    std::tm utc{};
    // POSIX gmtime_r converts to UTC, which is why the strftime format ends in a literal Z.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string GeneralSpecs(const MadeBoard& made, BoardUnit unit, std::string_view stem)
{
    std::string text = "  \"GeneralSpecs\": {\n";
    text += "    \"ProjectId\": {\n      \"Name\": " + Quoted(stem) + "\n    },\n";
    // A board without an outline box gets no Size entry at all, not a zero size.
    if (const std::optional<OutlineBox> box = BoxOfOutline(made)) {
        const double scale = MillimetresPerBoardUnit(unit);
        text += "    \"Size\": {\n      \"X\": " + Millimetres((box->right - box->left) * scale) +
                ",\n      \"Y\": " + Millimetres((box->top - box->bottom) * scale) + "\n    },\n";
    }
    // Counts only the copper layers of the stack, not every layer the board uses.
    text += "    \"LayerNumber\": " + std::to_string(made.stack.CopperLayers().size()) + "\n  },\n";
    return text;
}

std::string FilesAttributes(const std::vector<FabricationFile>& files)
{
    std::string text = "  \"FilesAttributes\": [\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        text += "    {\n      \"Path\": " + Quoted(files[i].name) + ",\n      \"FileFunction\": " +
                Quoted(files[i].function) + ",\n      \"FilePolarity\": " + Quoted(files[i].polarity) + "\n    }";
        // A comma goes after every entry but the last, because JSON allows no trailing comma.
        text += i + 1 < files.size() ? ",\n" : "\n";
    }
    return text + "  ]\n";
}

}  // namespace

std::string GerberJobFile(const std::vector<FabricationFile>& files, const MadeBoard& made, BoardUnit unit,
                          std::string_view stem, std::time_t now)
{
    std::string text = "{\n  \"Header\": {\n    \"GenerationSoftware\": {\n";
    text += "      \"Vendor\": \"Veldrin\",\n      \"Application\": \"veldrin-export\",\n      \"Version\": \"1.0\"\n";
    text += "    },\n    \"CreationDate\": " + Quoted(Timestamp(now)) + "\n  },\n";
    text += GeneralSpecs(made, unit, stem);
    text += FilesAttributes(files);
    return text + "}\n";
}
