#pragma once

#include <cstdint>

// Defaults an engineer starts from: a static valve reads reliably from about
// 3 kPa, and above about 25 kPa it starts to whistle; heating water at 60 C;
// above about 1 m/s a riser is heard; a control valve with less than a
// quarter of the pressure it works against hardly controls, and one that
// takes more than about 20 kPa costs pump energy and makes noise; a
// differential pressure controller should not take more than about 10 kPa
// of the pump head; a pipe is sized for about 150 Pa/m of friction.
inline constexpr float kDefaultMinimumStaticDp = 3.0f;
inline constexpr float kDefaultNoiseLimit = 25.0f;
inline constexpr float kDefaultFluidTemperature = 60.0f;
inline constexpr float kDefaultVelocityLimit = 1.0f;
inline constexpr float kDefaultAuthorityLimit = 0.25f;
inline constexpr float kDefaultControlValveMaxDp = 20.0f;
inline constexpr float kDefaultControllerMaxDp = 10.0f;
inline constexpr float kDefaultGradientLimit = 150.0f;

// The standard series a pipe section's size is suggested from; None
// suggests nothing. Stored by number.
enum class PipeSeries : std::int32_t {
    None = 0,
    Steel = 1,      // EN 10255 medium
    Copper = 2,     // EN 1057
    Multilayer = 3, // PE-X/Al/PE-X
};

// The limits a branch or a system is balanced and judged against, in base
// units. A system has no control valves of its own: it keeps the default
// authority and control valve limits and neither stores nor shows them; a
// branch has no controller and keeps the controller's budget likewise.
struct HydraulicLimits {
    float minimumStaticDp = kDefaultMinimumStaticDp;     // kPa, a static valve's least drop
    float noiseLimit = kDefaultNoiseLimit;               // kPa, above it a static valve may whistle
    float fluidTemperature = kDefaultFluidTemperature;   // C, for the pipe sections
    float velocityLimit = kDefaultVelocityLimit;         // m/s, in a pipe section
    float authorityLimit = kDefaultAuthorityLimit;       // fraction, a control valve's least
    float controlValveMaxDp = kDefaultControlValveMaxDp; // kPa, a control valve's most
    float controllerMaxDp = kDefaultControllerMaxDp;     // kPa, a controller's least drop at most
    float gradientLimit = kDefaultGradientLimit;         // Pa/m, a pipe section's friction
    PipeSeries pipeSeries = PipeSeries::None;            // where sizes are suggested from
};
