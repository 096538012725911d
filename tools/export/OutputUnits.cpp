/*
 * Converts the board's unit into millimetres, into mils and into the unit of the output files.
 * Each switch breaks out on Mil and returns the mil value after it.
 */
#include "tools/export/OutputUnits.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMilsPerInch = 1000;

}  // namespace

std::string_view UnitName(BoardUnit unit)
{
    switch (unit) {
    case BoardUnit::Millimetre: return "mm";
    case BoardUnit::Inch: return "inch";
    case BoardUnit::Mil: break;
    }
    return "mil";
}

OutputUnit OutputUnitOf(BoardUnit unit)
{
    switch (unit) {
    case BoardUnit::Millimetre: return {true, 1.0};
    case BoardUnit::Inch: return {false, 1.0};
    case BoardUnit::Mil: break;
    }
    // A mil board is written in inches at 0.001 inch per mil.
    return {false, 1 / kMilsPerInch};
}

double MillimetresPerBoardUnit(BoardUnit unit)
{
    switch (unit) {
    case BoardUnit::Millimetre: return 1.0;
    case BoardUnit::Inch: return kMillimetresPerInch;
    case BoardUnit::Mil: break;
    }
    // 25.4 / 1000 gives 0.0254 mm per mil.
    return kMillimetresPerInch / kMilsPerInch;
}

double BoardUnitsFromMils(double mils, BoardUnit unit)
{
    switch (unit) {
    // For example, 8 mils is 8 × 25.4 / 1000 = 0.2032 mm.
    case BoardUnit::Millimetre: return mils * kMillimetresPerInch / kMilsPerInch;
    case BoardUnit::Inch: return mils / kMilsPerInch;
    case BoardUnit::Mil: break;
    }
    return mils;
}
