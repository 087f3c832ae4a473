/*
 * Gives the simulation window's controls their identifiers by role, so the dialog logic can
 * address each caption, field, list and button by name rather than by number.
 */
#pragma once

// The controls of the simulation window (template 112) by role.
namespace SimulationDlgId {

// Each field or list follows its caption at the next number: 1601 and 1602 are the pump head's
// caption and field, and the curve, closed circuits, share and valves follow the same pattern.
inline constexpr int kPumpHeadCaption = 1601;
inline constexpr int kPumpHeadField = 1602;
inline constexpr int kPumpCurveCaption = 1603;
inline constexpr int kPumpCurveField = 1604;
inline constexpr int kClosedCaption = 1605;
inline constexpr int kClosedField = 1606;
inline constexpr int kShareCaption = 1607;
inline constexpr int kShareField = 1608;
inline constexpr int kPatternList = 1609;
inline constexpr int kValvesCaption = 1610;
inline constexpr int kValvesList = 1611;
inline constexpr int kSimulateButton = 1612;
inline constexpr int kCircuitList = 1613;
inline constexpr int kOperatingPointLabel = 1614;
inline constexpr int kControllerList = 1615;
inline constexpr int kFitterCaption = 1616;
inline constexpr int kFitterList = 1617;
inline constexpr int kCloseButton = 1618;
inline constexpr int kPrintReportButton = 1619;

} // namespace SimulationDlgId
