// The system window hands its valves to the valve list with the figures
// the system feeds them at: every foot device under its branch's name,
// every circuit's valve under its branch's name and its own designation.
#include "windows/system/system_window.h"

#include "app/user_messages.h"
#include "system/system_result_texts.h"
#include "system/system_valve_rows.h"
#include "valve_list/valve_list_hand_over.h"

void SystemWindow::addToValveList()
{
    if (!result_)
        return; // the button is disabled until the system is calculated
    // Every drop rests on the pump head: without a valid one none is right.
    if (!result_->complete) {
        services_.messages.showMessage(systemResultTexts(state_, balanced_, *result_).incomplete);
        return;
    }
    services_.messages.showMessage(handOverToValveList(db_, state_.languageIndex,
                                                       systemValveRows(state_, balanced_, *result_), state_.projects));
}
