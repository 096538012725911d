#include "tools/export/OutputUnits.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kDefaultLineWidthInches = 0.010;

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
    return {false, 0.001};
}

double DefaultLineWidth(const OutputUnit& unit)
{
    return unit.metric ? kDefaultLineWidthInches * kMillimetresPerInch : kDefaultLineWidthInches;
}
