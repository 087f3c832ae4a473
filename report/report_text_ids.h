#pragma once

// Ids of the design report's own texts, in one place.
namespace report_text {

inline constexpr int kProject = 39;       // "Project"
inline constexpr int kFluid = 55;         // "Fluid handled"
inline constexpr int kPrinted = 111;      // "Printed on %s"
inline constexpr int kDesignReport = 271;
inline constexpr int kFootDevices = 272;
inline constexpr int kBillOfValves = 273;
inline constexpr int kQuantity = 274;
inline constexpr int kPrintReport = 275;
inline constexpr int kSettings = 276;

} // namespace report_text
