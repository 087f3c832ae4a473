// A pump's curve through three points of its data sheet.

#include "simulation/pump_curve.h"

#include <gtest/gtest.h>

namespace {

// Through (0, 70), (1.5, 60), (3, 30): divided differences -10 / 1.5 =
// -6.6667 and -30 / 1.5 = -20, c = (-20 + 6.6667) / 3 = -4.4444, b =
// -6.6667 + 4.4444 x 1.5 = 0, a = 70: H = 70 - 4.4444 Q^2. In any order.
TEST(PumpCurve, TheParabolaThroughThreePoints)
{
    const auto curve = fitPumpCurve({PumpPoint{3.0, 30.0}, PumpPoint{0.0, 70.0}, PumpPoint{1.5, 60.0}});
    ASSERT_TRUE(curve);
    EXPECT_NEAR(curve->a, 70.0, 1e-9);
    EXPECT_NEAR(curve->b, 0.0, 1e-9);
    EXPECT_NEAR(curve->c, -40.0 / 9.0, 1e-9);
    EXPECT_NEAR(curve->headAt(2.0), 70.0 - 160.0 / 9.0, 1e-9);
}

TEST(PumpCurve, RefusesPointsNoPumpGives)
{
    const struct {
        const char* name;
        std::array<PumpPoint, 3> points;
    } cases[] = {
        {"a head that rises", {PumpPoint{0.0, 50.0}, PumpPoint{1.0, 60.0}, PumpPoint{2.0, 40.0}}},
        {"two points at one flow", {PumpPoint{1.0, 50.0}, PumpPoint{1.0, 40.0}, PumpPoint{2.0, 30.0}}},
        {"a negative flow", {PumpPoint{-1.0, 50.0}, PumpPoint{1.0, 40.0}, PumpPoint{2.0, 30.0}}},
        {"no head at the last", {PumpPoint{0.0, 50.0}, PumpPoint{1.0, 40.0}, PumpPoint{2.0, 0.0}}},
        // Falls from point to point but rises between the first two:
        // H = 50 + 14.75 Q - 19.75 Q^2 peaks at Q 0.37.
        {"a hump", {PumpPoint{0.0, 50.0}, PumpPoint{1.0, 45.0}, PumpPoint{2.0, 0.5}}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(fitPumpCurve(c.points)) << c.name;
}

} // namespace
