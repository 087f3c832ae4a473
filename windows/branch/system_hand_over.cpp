// The branch window opens the system window; the system window opens each
// of its branches in a branch window of its own, through this callback.
#include "windows/branch/branch_window.h"

#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "system/system_text_ids.h"
#include "windows/branch/branch_window_ids.h"
#include "windows/system/system_window.h"

using namespace BranchWindowId;

void BranchWindow::openSystemWindow()
{
    const auto openBranch = [this](const std::string& name, const std::optional<SystemFeed>& feed) {
        // Fed by a system, the window says so in its title.
        std::u16string caption = text(branch_text::kBalanceBranch);
        if (feed)
            caption += u" \u2013 " + formatText(text(branch_text::kFedBySystem), {utf8ToUtf16(feed->systemName)});
        BranchWindow window(state_, db_, services_, caption);
        if (!window.startWith(name))
            return;
        if (feed)
            window.feedBy(*feed);
        services_.windows.runModal(window);
    };
    SystemWindow window(state_, db_, {services_.messages, services_.windows, services_.files, services_.reports, services_.exportFolder,
                         openBranch}, text(system_text::kBalanceSystem));
    services_.windows.runModal(window);
    // The system window may have changed this branch in a window of its own.
    if (const std::optional<std::string> name = saved_.savedName(); name && !startWith(*name)) {
        branch_ = Branch{};
        saved_.startNew();
    }
    result_.reset();
    showSettings();
    showCircuits();
    saved_.show(controls()[kSavedList]);
    showResults();
}
