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
inline constexpr int kPresettingFound = 203; // the commissioning record's
inline constexpr int kPresettingToSet = 313;
inline constexpr int kFlowWhenSet = 314;       // "%s": the unit
inline constexpr int kDeviationWhenSet = 315;
inline constexpr int kFitterSettings = 316;
inline constexpr int kSmallerValve = 317;      // the setting outcomes, in SettingOutcome's order from 1
inline constexpr int kBiggerValve = 318;
inline constexpr int kNoCurve = 319;
inline constexpr int kHeadShort = 320;
inline constexpr int kPumpCurve = 321;
inline constexpr int kCircuitsClosed = 322;
inline constexpr int kShareClosed = 323;
inline constexpr int kNearestPump = 324;    // the patterns, in ClosedPattern's order
inline constexpr int kValves = 327;
inline constexpr int kAtPresettings = 328;  // the valves' settings, in the dialog's order
inline constexpr int kSimulate = 331;
inline constexpr int kBadPumpCurve = 332;
inline constexpr int kNoSuchCircuit = 333;  // "%s": the name
inline constexpr int kBadShare = 334;
inline constexpr int kFoundOffScale = 335;  // "%s": the circuit
inline constexpr int kNothingFound = 336;
inline constexpr int kBadPumpHead = 337;

} // namespace simulation_text
