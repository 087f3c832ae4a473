#pragma once

// Ids of the texts a simulation shows, in one place.
namespace simulation_text {

inline constexpr int kSimulation = 302;
inline constexpr int kDesignFlow = 303;      // "%s": the unit
inline constexpr int kSimulatedFlow = 304;   // "%s": the unit
inline constexpr int kDeviation = 305;
inline constexpr int kClosed = 306;
inline constexpr int kFlowNotHeld = 307;
inline constexpr int kOutsideTolerance = 308;
inline constexpr int kControllerState = 309;
inline constexpr int kHoldsSetpoint = 310;
inline constexpr int kOutOfPressure = 311;
inline constexpr int kNotSolved = 312;

} // namespace simulation_text
