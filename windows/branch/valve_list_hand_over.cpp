// The branch window hands its sized valves to the valve list, each under
// its circuit's designation.
#include "windows/branch/branch_window.h"

#include "app/user_messages.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "branch/branch_valve_rows.h"
#include "valve_list/valve_list_hand_over.h"

using namespace branch_text;

void BranchWindow::addToValveList()
{
    if (!result_) {
        services_.messages.showMessage(text(kCalculateFirst));
        return;
    }
    // Every valve's drop rests on the head: without a valid head none is right.
    if (!result_->complete) {
        services_.messages.showMessage(branchResultTexts(state_, branch_, *result_).incomplete);
        return;
    }
    services_.messages.showMessage(handOverToValveList(db_, state_.languageIndex,
                                                       branchValveRows(state_, branch_, *result_), state_.projects));
}
