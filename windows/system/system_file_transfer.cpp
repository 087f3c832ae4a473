// The system window's system file: the command line's format, so that a
// system moves between the window and arvelo-size system.
#include "windows/system/system_window.h"

#include "app/user_messages.h"
#include "system/system_file.h"
#include "windows/common/file_export.h"
#include "windows/common/saved_names.h"
#include "windows/system/system_window_ids.h"
#include "windows/system/system_window_text_ids.h"


using namespace SystemWindowId;

namespace {

// The only file type offered; opening and saving both take its front entry.
const std::vector<SaveFileType> kSystemFileTypes{{u"CSV (*.csv)", u"csv"}};

} // namespace

void SystemWindow::openSystemFile()
{
    HydronicSystem opened;
    const std::optional<std::filesystem::path> file = importFromFile(
        services_.messages, services_.files, services_.exportFolder, state_.languageIndex, kSystemFileTypes.front(),
        system_window_text::kOpenSystemFile, system_window_text::kSystemFileUnread, [&](std::istream& in) {
            // The file's branches are read with default branch settings, except for the hydraulic
            // limits, which come from the system now open.
            return readSystem(in, state_, BranchSettings{{}, system_.settings.limits}, opened);
        });
    // Without a file nothing was read, and the window stays as it was.
    if (!file)
        return;
    // The system open stays saved as it is; the file's branches are new
    // saved branches, never one of the same name saved already.
    SavedSystem system{system_.settings, {}};
    // names starts with the saved branches and grows with each branch saved in this loop, so
    // freeNameLike sees both sets of names.
    std::vector<std::string> names = branches_.names();
    for (SystemBranch& branch : opened.branches) {
        branch.branch.settings.name = freeNameLike(names, branch.branch.settings.name);
        // A failed save stops the import at that branch: the branches saved before it stay saved,
        // and system_ is not replaced.
        if (branches_.save(branch.branch) != StoreResult::Done) {
            services_.messages.showMessage(text(system_window_text::kSystemNotSaved));
            return;
        }
        names.push_back(branch.branch.settings.name);
        system.branches.push_back({branch.branch.settings.name, branch.main, branch.foot, branch.returns});
    }
    const std::string stem = file->stem().u8string();
    // The system takes the file's stem as its name unless a saved system already has that name.
    system.settings.name = saved_.isSaved(stem) ? saved_.freeName() : stem;
    system_ = std::move(system);
    // Once system_ has been replaced, the saved-system state starts over and the old result is
    // dropped, because it was calculated for other branches.
    saved_.startNew();
    result_.reset();
    controls()[kNameField].text = utf8ToUtf16(system_.settings.name);
    // The old row selection would point into the previous system's branches, so it is cleared.
    controls()[kBranchTable].selectedRow = -1;
    persist();
    showSettings();
    showBranches();
    showResults();
}

void SystemWindow::saveSystemFile()
{
    // An empty system, or one that names deleted branches, is not written; refusedDeleted shows
    // which branches are deleted.
    if (system_.branches.empty() || refusedDeleted())
        return;
    // If the system cannot be assembled from the saved branches, nothing is written.
    const std::optional<HydronicSystem> assembled = withSavedBranches(system_, branches_);
    if (!assembled)
        return;
    exportToFile(services_.messages, services_.files, services_.exportFolder, state_.languageIndex,
                 kSystemFileTypes.front(), [&assembled] { return systemFile(*assembled); },
                 system_window_text::kSaveSystemFile);
}
