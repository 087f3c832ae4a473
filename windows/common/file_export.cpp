#include "windows/common/file_export.h"

#include "app/user_messages.h"
#include "branch/branch_text_ids.h"
#include "data/text_table.h"
#include "files/export_failure_text.h"
#include "files/write_file_atomically.h"

void exportToFile(UserMessages& messages, SaveFileChooser& files, const std::filesystem::path& folder, int language,
                  const SaveFileType& type, const std::function<std::string()>& bytes)
{
    const std::optional<std::filesystem::path> file =
        files.chooseSaveFile(std::u16string(TextTable::text(language, branch_text::kSelectFileName)), folder, {type});
    if (!file)
        return;
    if (const auto failure = writeFileAtomically(*file, bytes())) {
        messages.showMessage(exportFailureText(language, *file, *failure));
        return;
    }
    messages.showMessage(TextTable::text(language, branch_text::kFileSaved));
}
