#include "resources/layouts/control_entries.h"
#include "resources/layouts/dialog_templates.h"

namespace {

constexpr std::uint32_t kInput = kBorder | kTabStop | kHorizontalScroll;
constexpr std::uint32_t kRightColumn = kTabStop | kFollowRight;

// The system window: the settings and the branches on the main above, the
// results, the chart and the saved systems below; the tables and the chart
// take what a larger window gives.
DialogTemplate makeSystemWindow()
{
    DialogTemplate dialog;
    dialog.id = 110;
    dialog.width = 620;
    dialog.height = 442;
    dialog.resizable = true;
    dialog.controls = {
        label(1401, {8, 8, 90, 10}, kNoStyle, ControlFont::Regular),
        field(1402, {100, 6, 82, 14}, kInput),
        label(1403, {190, 8, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1404, {322, 6, 40, 14}, kInput),
        label(1405, {372, 8, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1406, {506, 6, 40, 14}, kInput),
        label(1407, {8, 26, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1408, {142, 24, 40, 14}, kInput),
        // For the main's pipes; the settings' rows reach over the buttons' column.
        label(1409, {190, 26, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1410, {322, 24, 40, 14}, kInput),
        label(1411, {372, 26, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1412, {506, 24, 40, 14}, kInput),
        // What the controllers and the main's pipes are judged against.
        label(1434, {8, 44, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1435, {142, 42, 40, 14}, kInput),
        label(1436, {190, 44, 130, 10}, kNoStyle, ControlFont::Regular),
        field(1437, {322, 42, 40, 14}, kInput),
        label(1438, {372, 44, 70, 10}, kNoStyle, ControlFont::Regular),
        controlEntry(1439, ControlClass::ComboBox, {446, 42, 166, 80}, kTabStop),
        editableTable(1413, {8, 62, 480, 128}, kGrowWidth),
        // The buttons beside the table, one every 16 units down to Calculate.
        pushButton(1414, {494, 62, 118, 14}, kRightColumn, ControlFont::Regular),
        pushButton(1415, {494, 78, 118, 14}, kRightColumn, ControlFont::Regular),
        pushButton(1416, {494, 94, 118, 14}, kRightColumn, ControlFont::Regular),
        pushButton(1417, {494, 110, 118, 14}, kRightColumn, ControlFont::Regular), // in the branch window
        pushButton(1433, {494, 126, 118, 14}, kRightColumn, ControlFont::Regular), // its return sections
        pushButton(1431, {494, 142, 118, 14}, kRightColumn, ControlFont::Regular), // the system file
        pushButton(1432, {494, 158, 118, 14}, kRightColumn, ControlFont::Regular),
        pushButton(1418, {494, 174, 118, 16}, kRightColumn | kDefaultButton, ControlFont::Bold),
        controlEntry(1419, ControlClass::ListView, {8, 196, 604, 78}, kBorder | kGrowWidth),
        // The pump's duty point (or why there is none) and the index branch.
        label(1420, {8, 279, 480, 10}, kGrowWidth, ControlFont::Bold),
        label(1421, {8, 291, 480, 10}, kGrowWidth, ControlFont::Bold),
        // What the results list shows: the branches, the sections, or one
        // branch's circuits as the system feeds them.
        controlEntry(1428, ControlClass::ComboBox, {494, 278, 118, 80}, kRightColumn),
        pushButton(1440, {494, 294, 118, 14}, kRightColumn, ControlFont::Regular), // the simulation
        chart(1422, {8, 306, 480, 130}, kGrowWidth | kGrowHeight),
        pushButton(1430, {494, 310, 118, 14}, kRightColumn, ControlFont::Regular), // the design report
        pushButton(1429, {494, 326, 118, 16}, kRightColumn, ControlFont::Regular), // to the valve list
        label(1423, {494, 346, 118, 10}, kFollowRight, ControlFont::Regular),
        controlEntry(1424, ControlClass::ComboBox, {494, 358, 118, 80}, kRightColumn),
        pushButton(1425, {494, 376, 118, 14}, kRightColumn, ControlFont::Regular),
        pushButton(1426, {494, 394, 118, 14}, kRightColumn, ControlFont::Regular),
        pushButton(1427, {494, 412, 118, 14}, kRightColumn, ControlFont::Regular),
    };
    dialog.tabOrder = {1402, 1404, 1406, 1408, 1410, 1412, 1435, 1437, 1439, 1413, 1414, 1415,
                       1416, 1417, 1433, 1431, 1432, 1418, 1428, 1440, 1430, 1429, 1424, 1425, 1426, 1427};
    return dialog;
}

} // namespace

const DialogTemplate& systemWindowTemplate()
{
    static const DialogTemplate dialog = makeSystemWindow();
    return dialog;
}
