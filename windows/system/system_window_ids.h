/*
 * Gives each control of the system window a fixed integer id by role; the window's handlers, such
 * as onClick, onTextChanged and onCellChanged, receive it as controlId and compare against these.
 * The ids run without gaps from 1401 to 1440, so each must stay unique.
 */
#pragma once

// The controls of the system window (template 110) by role.
namespace SystemWindowId {

// Each caption sits just before its field, as the name caption 1401 and the name field 1402.
inline constexpr int kNameCaption = 1401;
inline constexpr int kNameField = 1402;
inline constexpr int kPlantLossCaption = 1403;
inline constexpr int kPlantLossField = 1404;
inline constexpr int kNoiseLimitCaption = 1405;
inline constexpr int kNoiseLimitField = 1406;
inline constexpr int kMinimumDpCaption = 1407;
inline constexpr int kMinimumDpField = 1408;
inline constexpr int kFluidTemperatureCaption = 1409;
inline constexpr int kFluidTemperatureField = 1410;
inline constexpr int kVelocityLimitCaption = 1411;
inline constexpr int kVelocityLimitField = 1412;
// onCellChanged receives this id with the row and column of the edited cell.
inline constexpr int kBranchTable = 1413;
inline constexpr int kDeleteRowButton = 1414;
inline constexpr int kMoveUpButton = 1415;
inline constexpr int kMoveDownButton = 1416;
inline constexpr int kOpenBranchButton = 1417;
inline constexpr int kCalculateButton = 1418;
inline constexpr int kResultList = 1419;
inline constexpr int kPumpHeadLabel = 1420;
inline constexpr int kIndexLabel = 1421;
inline constexpr int kChart = 1422;
inline constexpr int kSavedCaption = 1423;
inline constexpr int kSavedList = 1424;
inline constexpr int kOpenButton = 1425;
inline constexpr int kRenameButton = 1426;
inline constexpr int kDeleteButton = 1427;
// onSelectionChanged handles this list and picks what the results list shows.
inline constexpr int kViewList = 1428;
inline constexpr int kAddToValveListButton = 1429;
inline constexpr int kPrintReportButton = 1430;
inline constexpr int kOpenFileButton = 1431;
inline constexpr int kSaveFileButton = 1432;
inline constexpr int kReturnSectionsButton = 1433;
inline constexpr int kControllerMaxDpCaption = 1434;
inline constexpr int kControllerMaxDpField = 1435;
inline constexpr int kGradientLimitCaption = 1436;
inline constexpr int kGradientLimitField = 1437;
// The pipe series takes a list rather than a field, still one id after its caption.
inline constexpr int kPipeSeriesCaption = 1438;
inline constexpr int kPipeSeriesList = 1439;
inline constexpr int kSimulateButton = 1440;

} // namespace SystemWindowId
