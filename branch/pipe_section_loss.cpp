/*
 * Computes a pipe section's velocity, Reynolds number, Darcy friction factor, friction gradient
 * and total loss from a flow in l/s and the fluid's properties. The total loss is the friction
 * over the length plus the fittings' zeta times the dynamic pressure.
 */
#include "branch/pipe_section_loss.h"

#include "branch/friction_factor.h"

#include <cmath>

SectionHydraulics pipeSectionLoss(const PipeSection& pipe, double litresPerSecond, const FluidProperties& fluid)
{
    constexpr double kPi = 3.14159265358979323846;
    const double diameter = pipe.innerDiameterMm / 1000.0;
    SectionHydraulics section;
    // l/s divided by 1000 is m3/s; for example, 0.5 l/s in a 27.3 mm bore gives about 0.854 m/s.
    section.velocity = litresPerSecond / 1000.0 / (kPi * diameter * diameter / 4.0);
    section.reynolds = section.velocity * diameter / fluid.kinematicViscosity;
    section.frictionFactor = darcyFrictionFactor(section.reynolds, pipe.roughnessMm / pipe.innerDiameterMm);
    const double dynamicPressure = fluid.density * section.velocity * section.velocity / 2.0;
    section.gradientPaPerM = section.frictionFactor / diameter * dynamicPressure;
    section.lossKpa = (section.gradientPaPerM * pipe.lengthM + pipe.zeta * dynamicPressure) / 1000.0;
    return section;
}
