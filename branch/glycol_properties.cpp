/*
 * Gives the density and kinematic viscosity of water and ethylene glycol mixtures from one table
 * per mixture, sampled every 5 K. ethyleneGlycolAt picks the table by tenth, checks the range, and
 * interpolates linearly between the two rows around the temperature. It then divides the
 * interpolated dynamic viscosity by the interpolated density to get the kinematic viscosity that
 * FluidProperties carries.
 */
#include "branch/glycol_properties.h"

#include <array>
#include <algorithm>

namespace {

constexpr double kStepCelsius = 5.0;
// 21 rows at 5 K steps span exactly 0 to 100 C, and the upper bound in ethyleneGlycolAt is derived
// from these two constants.
constexpr std::size_t kRows = 21; // 0 to 100 C

struct GlycolTable {
    std::array<double, kRows> density;   // kg/m3
    std::array<double, kRows> viscosity; // dynamic, mPa s
};

// Aqueous solutions of ethylene glycol by volume, from the ASHRAE Handbook
// - Fundamentals, chapter "Physical properties of secondary coolants
// (brines)": density and dynamic viscosity every 5 K from 0 to 100 C. The
// catalogue's fluid table takes its densities at 20 C from the same tables.
constexpr std::array<GlycolTable, kGlycolMixtures> kEthyleneGlycol{{
    {{1018.73, 1017.57, 1016.28, 1014.87, 1013.34, 1011.69, 1009.92, 1008.02, 1006.01, 1003.87, 1001.61,
      999.23, 996.72, 994.10, 991.35, 988.49, 985.50, 982.39, 979.15, 975.80, 972.32},
     {2.08, 1.79, 1.56, 1.37, 1.21, 1.08, 0.97, 0.88, 0.80, 0.73, 0.67, 0.62, 0.57, 0.53, 0.50, 0.47, 0.44,
      0.41, 0.39, 0.37, 0.35}},
    {{1035.67, 1034.36, 1032.94, 1031.39, 1029.72, 1027.93, 1026.02, 1023.99, 1021.83, 1019.55, 1017.16,
      1014.64, 1011.99, 1009.23, 1006.35, 1003.34, 1000.21, 996.96, 993.59, 990.10, 986.48},
     {3.02, 2.54, 2.18, 1.89, 1.65, 1.46, 1.30, 1.17, 1.06, 0.96, 0.88, 0.81, 0.74, 0.69, 0.64, 0.59, 0.55,
      0.52, 0.49, 0.46, 0.43}},
    {{1051.78, 1050.33, 1048.76, 1047.07, 1045.25, 1043.32, 1041.26, 1039.08, 1036.78, 1034.36, 1031.36,
      1029.15, 1026.36, 1023.45, 1020.42, 1017.27, 1014.00, 1010.60, 1007.09, 1003.45, 999.69},
     {4.15, 3.48, 2.95, 2.53, 2.20, 1.92, 1.69, 1.50, 1.34, 1.21, 1.09, 0.99, 0.90, 0.83, 0.76, 0.70, 0.65,
      0.60, 0.56, 0.52, 0.49}},
    {{1066.80, 1065.21, 1063.49, 1061.65, 1059.68, 1057.60, 1055.39, 1053.07, 1050.62, 1048.05, 1045.35,
      1042.54, 1039.61, 1036.55, 1033.37, 1030.07, 1026.65, 1023.10, 1019.44, 1015.65, 1011.74},
     {5.83, 4.82, 4.04, 3.44, 2.96, 2.57, 2.26, 1.99, 1.77, 1.59, 1.43, 1.29, 1.17, 1.06, 0.97, 0.89, 0.82,
      0.76, 0.70, 0.65, 0.60}},
    {{1081.08, 1079.33, 1077.46, 1075.46, 1073.35, 1071.11, 1068.75, 1066.27, 1063.66, 1060.94, 1058.09,
      1055.13, 1052.04, 1048.83, 1045.49, 1042.04, 1038.46, 1034.77, 1030.95, 1027.01, 1022.95},
     {8.09, 6.63, 5.50, 4.63, 3.94, 3.39, 2.94, 2.56, 2.26, 2.00, 1.78, 1.59, 1.43, 1.29, 1.17, 1.07, 0.98,
      0.89, 0.82, 0.76, 0.70}},
}};

} // namespace

std::optional<FluidProperties> ethyleneGlycolAt(std::size_t tenth, double celsius)
{
    constexpr double top = kStepCelsius * (kRows - 1);
    // The range test is written as a negation so that a NaN temperature, for which every
    // comparison is false, is refused too; a tenth of 0 would otherwise index before the first
    // table.
    if (tenth < 1 || tenth > kGlycolMixtures || !(celsius >= 0.0 && celsius <= top))
        return std::nullopt;
    const GlycolTable& table = kEthyleneGlycol[tenth - 1];
    // The clamp to kRows - 2 keeps lower + 1 inside the table at 100 C: 100 / 5 = 20 becomes 19,
    // then t is 1 and the last row comes out exactly.
    const std::size_t lower = std::min(static_cast<std::size_t>(celsius / kStepCelsius), kRows - 2);
    const double t = celsius / kStepCelsius - static_cast<double>(lower);
    // Example: tenth 2 at 22.5 C gives lower 4 and t 0.5, so density = 1029.72 + 0.5 (1027.93 -
    // 1029.72) = 1028.825 kg/m3 and viscosity = 1.555 mPa s.
    const auto between = [&](const std::array<double, kRows>& column) {
        return column[lower] + t * (column[lower + 1] - column[lower]);
    };
    const double density = between(table.density);
    // mPa s times 1e-3 is Pa s, and dividing by kg/m3 gives m2/s; in the example above, 1.555e-3 /
    // 1028.825 is about 1.51e-6.
    return FluidProperties{density, between(table.viscosity) * 1e-3 / density};
}
