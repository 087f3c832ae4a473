/*
 * Opens the modal windows reached from the main window's buttons and window menu: the three
 * settings windows, the branch window, the flow calculation window and the About box. Each
 * settings window gets the shared state and a caption from the text table, then goes through
 * settingsHandOver. The flow calculation window is seeded with four inputs from fields, and only
 * an OK result copies them back, rewrites the first input and recalculates. After the branch
 * window closes, the valve list is read from the database again.
 */
#include "windows/main/arvelo_calc_dlg.h"

#include "data/text_format.h"
#include "windows/dialogs/about_dlg.h"
#include "windows/dialogs/arvelo_calc_calc_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_lang_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_prefs_dlg.h"
#include "windows/dialogs/arvelo_calc_setup_um_dlg.h"
#include "branch/branch_text_ids.h"
#include "windows/branch/branch_window.h"
#include "windows/main/main_window_ids.h"

using namespace MainWindowId;

namespace {

constexpr int kTextPresettings = 3;
constexpr int kTextUnits = 4;
constexpr int kTextLanguage = 5;
constexpr int kTextFlowCalculation = 95;

} // namespace

void CArveloCalcDlg::openSettings(int buttonId)
{
    // A button id that matches none of the three opens nothing.
    if (buttonId == kPreferencesButton) {
        CArveloCalcSetupPrefsDlg dialog(state_, text(kTextPresettings));
        settingsHandOver(dialog);
    } else if (buttonId == kUnitsButton) {
        CArveloCalcSetupUmDlg dialog(state_, text(kTextUnits));
        settingsHandOver(dialog);
    } else if (buttonId == kLanguageButton) {
        CArveloCalcSetupLangDlg dialog(state_, text(kTextLanguage));
        settingsHandOver(dialog);
    }
}

void CArveloCalcDlg::openBranchWindow()
{
    BranchWindow window(state_, db_, {services_.messages, services_.windows, services_.files, services_.reports,
                                      services_.exportFolder},
                        text(branch_text::kBalanceBranch));
    services_.windows.runModal(window);
    // The branch window may have added valves, so the list is read again; a failed read is told
    // and leaves the shown list as it was.
    reloadValveList();
}

void CArveloCalcDlg::flowCalculationHandOver()
{
    CArveloCalcCalcDlg dialog(state_, text(kTextFlowCalculation));
    dialog.flowText = fields.flowInput;
    dialog.powerText = fields.powerInput;
    dialog.supplyTempText = fields.supplyTempInput;
    dialog.returnTempText = fields.returnTempInput;
    // Any result other than OK, the close box included, leaves fields and the first input
    // untouched.
    if (services_.windows.runModal(dialog) != kResultOk)
        return;
    fields.flowInput = dialog.flowText;
    // Only the flow is written to a field on screen; power and temperatures stay in fields, which
    // seed the window the next time it opens.
    writeField(kFirstInput, utf8ToUtf16(fields.flowInput));
    fields.powerInput = dialog.powerText;
    fields.supplyTempInput = dialog.supplyTempText;
    fields.returnTempInput = dialog.returnTempText;
    calculate();
}

void CArveloCalcDlg::onSystemCommand(int command)
{
    if (command != kAboutCommand)
        return;
    CAboutDlg about;
    services_.windows.runModal(about);
}
