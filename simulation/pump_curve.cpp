/*
 * Fits a pump's quadratic head curve through three data-sheet points, rejecting points that do not
 * rise in flow and fall in head, or whose parabola stops falling between them.
 */
#include "simulation/pump_curve.h"

#include <algorithm>

std::optional<PumpCurve> fitPumpCurve(std::array<PumpPoint, 3> points)
{
    // Sorting first lets the points come in any order.
    std::sort(points.begin(), points.end(), [](const PumpPoint& x, const PumpPoint& y) { return x.flow < y.flow; });
    const auto [p0, p1, p2] = points;
    if (!(p0.flow >= 0.0 && p0.flow < p1.flow && p1.flow < p2.flow && p0.head > p1.head && p1.head > p2.head &&
          p2.head > 0.0))
        return std::nullopt;
    // Newton's divided differences.
    const double d01 = (p1.head - p0.head) / (p1.flow - p0.flow);
    const double d12 = (p2.head - p1.head) / (p2.flow - p1.flow);
    const double c = (d12 - d01) / (p2.flow - p0.flow);
    const double b = d01 - c * (p0.flow + p1.flow);
    const double a = p0.head - (b + c * p0.flow) * p0.flow;
    const PumpCurve curve{a, b, c};
    // Falling all the way from the first point to the last.
    const auto slopeAt = [&curve](double q) { return curve.b + 2.0 * curve.c * q; };
    // The slope is linear in Q, so checking both ends covers the span: (0,100), (1,90), (2,70)
    // give a = 100, b = -5, c = -5, with slopes -5 and -25.
    if (!(slopeAt(p0.flow) <= 0.0 && slopeAt(p2.flow) < 0.0))
        return std::nullopt;
    return curve;
}
