#include "resources/layouts/control_entries.h"
#include "resources/layouts/dialog_templates.h"

namespace {

// The return sections of a reverse-return branch: a row per circuit,
// Direct return at the left below, Save and Cancel at the right.
DialogTemplate makeReturnSectionsDialog()
{
    DialogTemplate dialog;
    dialog.id = 111;
    dialog.width = 560;
    dialog.height = 220;
    dialog.resizable = true;
    dialog.controls = {
        editableTable(1501, {8, 8, 544, 180}, kGrowWidth | kGrowHeight),
        pushButton(1502, {8, 198, 110, 14}, kTabStop | kFollowBottom, ControlFont::Regular),   // Direct return
        pushButton(1503, {442, 198, 50, 14}, kTabStop | kFollowRight | kFollowBottom, ControlFont::Regular), // Save
        pushButton(1504, {502, 198, 50, 14}, kTabStop | kFollowRight | kFollowBottom, ControlFont::Regular), // Cancel
    };
    dialog.tabOrder = {1501, 1502, 1503, 1504};
    return dialog;
}

} // namespace

const DialogTemplate& returnSectionsTemplate()
{
    static const DialogTemplate dialog = makeReturnSectionsDialog();
    return dialog;
}
