/*
 * Multiplies each length of the defaults by unitsPerMil: at 10 units a mil, a clearance of 6
 * becomes 60.
 */
#include "rules/DesignRules.h"

DesignRules DesignRules::Defaults(double unitsPerMil)
{
    DesignRules rules;
    for (double* length : {&rules.clearance, &rules.traceWidth, &rules.annularRing, &rules.drill, &rules.holeGap,
                           &rules.edge, &rules.lineWidth, &rules.legendWidth}) {
        *length *= unitsPerMil;
    }
    return rules;
}
