// The branch window's saved branches: the branch is saved as the user goes,
// under its name or "Branch N", and saved branches are opened, renamed and
// deleted.
#include "windows/branch/branch_window.h"

#include "app/user_messages.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "windows/branch/branch_window_ids.h"

using namespace BranchWindowId;

// A branch counts as worth keeping only once it has a circuit, so an empty new branch is neither
// saved nor given a default name. Once the branch has a saved name, every call saves it again,
// even with no circuits.
void BranchWindow::persist()
{
    saved_.persist(branch_, !branch_.circuits.empty(), controls()[kNameField], controls()[kSavedList]);
}

bool BranchWindow::startWith(const std::string& name)
{
    // saved_.open also makes this the saved name, so later persist calls overwrite this record
    // instead of taking a new name. The result is dropped because it belongs to the branch open
    // before.
    std::optional<Branch> opened = saved_.open(name);
    if (!opened)
        return false;
    branch_ = std::move(*opened);
    result_.reset();
    return true;
}

void BranchWindow::feedBy(SystemFeed feed)
{
    feed_ = std::move(feed);
    // Records the name the branch has when the feed is set: an empty string when it has never been
    // saved.
    fedBranch_ = saved_.savedName().value_or(std::string());
}

void BranchWindow::openPicked()
{
    std::optional<Branch> opened = saved_.openPicked(controls()[kSavedList]);
    if (!opened)
        return;
    branch_ = std::move(*opened);
    result_.reset();
    // Clears the row selection, since an index from the previous branch could lie past the
    // circuits of the branch just opened.
    controls()[kCircuitTable].selectedRow = -1;
    showSettings();
    showCircuits();
    saved_.show(controls()[kSavedList]);
    showResults();
}

bool BranchWindow::systemsAgree(int questionId, const std::string& name)
{
    const std::vector<std::string> systems = store_.systemsUsing(name);
    if (systems.empty())
        return true;
    std::string names;
    // Joins the names with a comma and a space, e.g. "A, B".
    for (const std::string& system : systems)
        names += (names.empty() ? "" : ", ") + system;
    return services_.messages.askYesNo(formatText(text(questionId), {utf8ToUtf16(name), utf8ToUtf16(names)}));
}

void BranchWindow::renameBranch()
{
    // The systems are asked about only when the typed name differs from the saved one, and they
    // are looked up under the old saved name.
    saved_.rename(branch_, !branch_.circuits.empty(), controls()[kNameField], controls()[kSavedList],
                  [this](const std::string& name) { return systemsAgree(branch_text::kUsedBySystemsRename, name); });
}

void BranchWindow::deletePicked()
{
    if (!saved_.deletePicked(controls()[kSavedList], [this](const std::string& name) {
            return systemsAgree(branch_text::kUsedBySystemsDelete, name);
        }))
        return;
    // The open branch is gone: the window starts a new one.
    branch_ = Branch{};
    result_.reset();
    showSettings();
    showCircuits();
    showResults();
}
