// The branch window's circuits file: the command line's format, so that a
// branch moves between the window and arvelo-size branch.
#include "windows/branch/branch_window.h"

#include "app/user_messages.h"
#include "branch/branch_design_text_ids.h"
#include "branch/branch_text_ids.h"
#include "branch/circuits_file.h"
#include "data/text_format.h"
#include "windows/branch/branch_window_ids.h"
#include "windows/common/file_export.h"


using namespace BranchWindowId;

namespace {

const std::vector<SaveFileType> kCircuitsFileTypes{{u"CSV (*.csv)", u"csv"}};

} // namespace

void BranchWindow::openCircuitsFile()
{
    Branch opened;
    const std::optional<std::filesystem::path> file = importFromFile(
        services_.messages, services_.files, services_.exportFolder, state_.languageIndex, kCircuitsFileTypes.front(),
        branch_design_text::kOpenCircuitsFile, branch_design_text::kCircuitsFileUnread,
        [&](std::istream& in) { return readBranchCircuits(in, state_, opened); });
    if (!file)
        return;
    // The branch open stays saved as it is; the file's circuits are a new
    // one with this branch's settings, named after the file where that name
    // is free.
    opened.settings = branch_.settings;
    const std::string stem = file->stem().u8string();
    opened.settings.name = saved_.isSaved(stem) ? saved_.freeName() : stem;
    branch_ = std::move(opened);
    saved_.startNew();
    result_.reset();
    controls()[kNameField].text = utf8ToUtf16(branch_.settings.name);
    controls()[kCircuitTable].selectedRow = -1;
    persist();
    showSettings();
    showCircuits();
    showResults();
}

void BranchWindow::saveCircuitsFile()
{
    if (branch_.circuits.empty())
        return;
    exportToFile(services_.messages, services_.files, services_.exportFolder, state_.languageIndex,
                 kCircuitsFileTypes.front(), [this] { return branchCircuitsFile(branch_); },
                 branch_design_text::kSaveCircuitsFile);
}
