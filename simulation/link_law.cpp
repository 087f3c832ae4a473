/*
 * Builds head-loss laws as closures giving loss and slope at a flow.
 */
#include "simulation/link_law.h"

#include <cmath>
#include <utility>

LinkLaw quadraticLaw(double k)
{
    // Q|Q| keeps the loss's sign with the flow; the slope is zero at no flow.
    return [k](double q) { return LawPoint{k * q * std::fabs(q), 2.0 * k * std::fabs(q)}; };
}

double valveResistance(double kv, double relativeDensity)
{
    // E.g. Kv 3.6 and SG 1 give 100 kPa per (l/s) squared.
    const double factor = 36.0 / kv;
    return relativeDensity * factor * factor;
}

LinkLaw seriesLaw(LinkLaw first, LinkLaw second)
{
    return [first = std::move(first), second = std::move(second)](double q) {
        const LawPoint a = first(q);
        const LawPoint b = second(q);
        return LawPoint{a.loss + b.loss, a.slope + b.slope};
    };
}

LinkLaw pumpLaw(double a, double b, double c)
{
    // Slope is the negated derivative of H.
    return [a, b, c](double q) { return LawPoint{-(a + b * q + c * q * q), -(b + 2.0 * c * q)}; };
}
