#pragma once

#include <array>
#include <optional>

// A pump's head over its flow, H = a + b Q + c Q^2 (kPa, l/s).
struct PumpCurve {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;

    double headAt(double litresPerSecond) const { return a + (b + c * litresPerSecond) * litresPerSecond; }
};

// A point of a pump's data sheet.
struct PumpPoint {
    double flow = 0.0; // l/s
    double head = 0.0; // kPa
};

// The parabola through three points of different flows whose head falls
// from point to point as the flow grows, as a pump's does, and keeps
// falling between them; none otherwise.
std::optional<PumpCurve> fitPumpCurve(std::array<PumpPoint, 3> points);
