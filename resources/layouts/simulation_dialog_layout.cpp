#include "resources/layouts/control_entries.h"
#include "resources/layouts/dialog_templates.h"

namespace {

constexpr std::uint32_t kInput = kBorder | kTabStop | kHorizontalScroll;
constexpr std::uint32_t kRightColumn = kTabStop | kFollowRight;

// The simulation of a balanced branch or system: the pump, the circuits
// closed and the valves' settings above, Simulate at the right; the
// circuits' flows, the operating point, the controllers and the fitter's
// settings below, taking what a larger window gives.
DialogTemplate makeSimulationDialog()
{
    DialogTemplate dialog;
    dialog.id = 112;
    dialog.width = 620;
    dialog.height = 400;
    dialog.resizable = true;
    dialog.controls = {
        label(1601, {8, 8, 120, 10}, kNoStyle, ControlFont::Regular), // the pump head
        field(1602, {130, 6, 50, 14}, kInput),
        label(1603, {190, 8, 130, 10}, kNoStyle, ControlFont::Regular), // the pump curve
        field(1604, {322, 6, 160, 14}, kInput),
        label(1605, {8, 26, 120, 10}, kNoStyle, ControlFont::Regular), // circuits closed by name
        field(1606, {130, 24, 352, 14}, kInput),
        label(1607, {8, 44, 120, 10}, kNoStyle, ControlFont::Regular), // a share closed
        field(1608, {130, 42, 50, 14}, kInput),
        controlEntry(1609, ControlClass::ComboBox, {190, 42, 130, 80}, kTabStop),
        label(1610, {330, 44, 50, 10}, kNoStyle, ControlFont::Regular), // the valves
        controlEntry(1611, ControlClass::ComboBox, {382, 42, 100, 80}, kTabStop),
        pushButton(1612, {494, 40, 118, 18}, kRightColumn | kDefaultButton, ControlFont::Bold), // Simulate
        controlEntry(1613, ControlClass::ListView, {8, 64, 604, 130}, kBorder | kGrowWidth | kGrowHeight),
        // The operating point, or why there is none.
        label(1614, {8, 199, 604, 10}, kGrowWidth | kFollowBottom, ControlFont::Bold),
        controlEntry(1615, ControlClass::ListView, {8, 213, 604, 50}, kBorder | kGrowWidth | kFollowBottom),
        label(1616, {8, 268, 604, 10}, kGrowWidth | kFollowBottom, ControlFont::Bold), // the fitter's settings
        controlEntry(1617, ControlClass::ListView, {8, 281, 604, 90}, kBorder | kGrowWidth | kFollowBottom),
        pushButton(1619, {422, 378, 124, 14}, kTabStop | kFollowRight | kFollowBottom, ControlFont::Regular), // the report
        pushButton(1618, {552, 378, 60, 14}, kTabStop | kFollowRight | kFollowBottom, ControlFont::Regular), // Close
    };
    dialog.tabOrder = {1602, 1604, 1606, 1608, 1609, 1611, 1612, 1613, 1615, 1617, 1619, 1618};
    return dialog;
}

} // namespace

const DialogTemplate& simulationDialogTemplate()
{
    static const DialogTemplate dialog = makeSimulationDialog();
    return dialog;
}
