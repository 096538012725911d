/*
 * Builds one Gerber file in memory. Draw and Flash scale board units to whole millionths of the
 * output unit and queue operations. Text then writes the header, one aperture definition per
 * distinct diameter, and the operations in the order they were queued. Text only reads the queue,
 * so it can be called more than once.
 */
#include "tools/export/GerberFilm.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr int kFirstApertureCode = 10;    // codes below 10 are reserved by the format
constexpr double kCoordinateScale = 1e6;  // six decimals: the file counts millionths of its unit
constexpr long long kEmptyFilmAperture = 1000;  // a thousandth of the output unit

// Splits the millionths into a whole part and a six-digit fraction, writing the sign apart so
// values between -1 and 0 keep it. For example, -500000 gives -0.500000 and 1000 gives 0.001000.
std::string Decimal(long long millionths)
{
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%06lld", millionths < 0 ? "-" : "", std::llabs(millionths) / 1000000,
                  std::llabs(millionths) % 1000000);
    return text;
}

std::string Coordinates(GerberFilm::Spot spot)
{
    char text[64];
    // Under the %FSLAX66Y66% format a whole count of millionths already is the coordinate, so no
    // decimal point is written.
    std::snprintf(text, sizeof text, "X%lldY%lld", spot.x, spot.y);
    return text;
}

std::string Header(std::string_view function, std::string_view polarity, const OutputUnit& unit)
{
    std::string text;
    text += "G04 #@! TF.GenerationSoftware,Veldrin,veldrin-export,1.0*\n";
    text += "G04 #@! TF.FileFunction," + std::string(function) + "*\n";
    text += "G04 #@! TF.FilePolarity," + std::string(polarity) + "*\n";
    // This sets absolute coordinates with leading zeros omitted and six integer and six decimal
    // digits, matching kCoordinateScale.
    text += "%FSLAX66Y66*%\n";
    text += unit.metric ? "%MOMM*%\n" : "%MOIN*%\n";
    text += "%LPD*%\n";
    return text;
}

// The aperture codes in the order the apertures first appear, declared once each.
std::map<GerberFilm::Aperture, int> ApertureCodes(const std::vector<GerberFilm::Operation>& operations,
                                                  std::string& text)
{
    std::map<GerberFilm::Aperture, int> codes;
    for (const GerberFilm::Operation& operation : operations) {
        // Each new diameter takes the code after those already given, so diameters 8000, 8000 and
        // 20000 get D10 and D11.
        const int next = kFirstApertureCode + static_cast<int>(codes.size());
        const auto [at, added] = codes.try_emplace(operation.aperture, next);
        if (!added) continue;
        text += "%ADD" + std::to_string(at->second) + "C," + Decimal(operation.aperture.diameter) + "*%\n";
    }
    return codes;
}

}  // namespace

GerberFilm::GerberFilm(BoardUnit unit) : unit_(OutputUnitOf(unit)) {}

long long GerberFilm::Scaled(double boardUnits) const
{
    // Were perBoardUnit 0.001, 10 board units would be 0.01 output units, which scales and rounds
    // to 10000.
    return std::llround(boardUnits * unit_.perBoardUnit * kCoordinateScale);
}

void GerberFilm::Draw(StrokePoint from, StrokePoint to, double width)
{
    operations_.push_back({{Scaled(width)}, false, At(from), At(to)});
}

void GerberFilm::Flash(StrokePoint centre, double diameter)
{
    // A flash stores its centre in both from and to, and Text reads only from.
    operations_.push_back({{Scaled(diameter)}, true, At(centre), At(centre)});
}

std::string GerberFilm::Text(std::string_view function, std::string_view polarity) const
{
    std::string text = Header(function, polarity, unit_);
    const std::map<Aperture, int> codes = ApertureCodes(operations_, text);
    // An empty film (a copper layer with nothing on it) still declares an aperture: readers
    // tell extended Gerber from the old kind by its aperture definitions.
    if (codes.empty()) {
        text += "%ADD" + std::to_string(kFirstApertureCode) + "C," + Decimal(kEmptyFilmAperture) + "*%\n";
    }
    text += "G01*\n";
    // Code 0 is never assigned, so the first operation always selects its aperture.
    int currentCode = 0;
    std::optional<Spot> pen;
    for (const Operation& operation : operations_) {
        const int code = codes.at(operation.aperture);
        if (code != currentCode) {
            text += "D" + std::to_string(code) + "*\n";
            currentCode = code;
        }
        if (operation.flash) {
            text += Coordinates(operation.from) + "D03*\n";
            // A flash leaves the pen at its centre, so a draw that starts there needs no move.
            pen = operation.from;
            continue;
        }
        // A draw that continues from where the pen stopped skips the D02 move. The first draw
        // always moves, because the pen starts empty.
        if (pen != operation.from) text += Coordinates(operation.from) + "D02*\n";
        text += Coordinates(operation.to) + "D01*\n";
        pen = operation.to;
    }
    text += "M02*\n";
    return text;
}
