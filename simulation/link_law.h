#pragma once

#include <functional>

// A link's head loss from its start to its end at a flow (kPa at l/s; a
// pump's is negative) and the slope of that loss, which the solver needs
// positive: a resistance loses more as more flows, a pump lifts less.
struct LawPoint {
    double loss = 0.0;
    double slope = 0.0;
};
using LinkLaw = std::function<LawPoint(double litresPerSecond)>;

// dp = k Q |Q|: a loss typed at its design point (k = dp / Q^2), a valve of
// flow coefficient Kv (k = SG (36 / Kv)^2).
LinkLaw quadraticLaw(double k);

// k of a valve of flow coefficient Kv (m3/h) for a fluid of relative
// density SG, Q in l/s and dp in kPa: SG (36 / Kv)^2.
double valveResistance(double kv, double relativeDensity);

// Two laws one after the other, carrying the same flow.
LinkLaw seriesLaw(LinkLaw first, LinkLaw second);

// A pump's curve H = a + b Q + c Q^2 (kPa, l/s) as the loss of the link
// from its suction to its delivery: -H.
LinkLaw pumpLaw(double a, double b, double c);
