// One Gerber (RS-274X) file, as a board house takes it: figures drawn and flashed with round
// apertures in dark polarity, in the order they come. Every aperture is declared once per
// size. The file attributes (generator, file function, polarity) are written as the
// standard comments "G04 #@! TF...", the form the format keeps for readers that know only
// RS-274X. Coordinates carry six decimals of the output unit (OutputUnits.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/export/OutputUnits.h"
#include "view/TextStrokes.h"

class GerberFilm {
public:
    explicit GerberFilm(BoardUnit unit);

    // A draw of a round aperture of `width` board units from one point to the other.
    void Draw(StrokePoint from, StrokePoint to, double width);
    // A flash of a solid round aperture of `diameter` board units.
    void Flash(StrokePoint centre, double diameter);

    bool Empty() const { return operations_.empty(); }

    // The whole file, its file function (such as "Copper,L1,Top") and polarity ("Positive",
    // or "Negative" where the dark figures are where the material is left out) named.
    std::string Text(std::string_view function, std::string_view polarity) const;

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

private:
    long long Scaled(double boardUnits) const;
    Spot At(StrokePoint point) const { return {Scaled(point.x), Scaled(point.y)}; }

    OutputUnit unit_;
    std::vector<Operation> operations_;
};
