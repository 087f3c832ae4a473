/*
 * Runs a window's exports and imports through the file dialogs. exportToFile asks for a path,
 * builds the bytes only once one is chosen, writes them with writeFileAtomically and reports
 * either the failure or that the file was saved. importFromFile asks for a path and hands the
 * opened stream to the caller's reader. It turns any text that comes back into the unread message.
 * A cancelled dialog ends either function without a message.
 */
#include "windows/common/file_export.h"

#include "app/user_messages.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "files/export_failure_text.h"
#include "files/write_file_atomically.h"

#include <fstream>

void exportToFile(UserMessages& messages, SaveFileChooser& files, const std::filesystem::path& folder, int language,
                  const SaveFileType& type, const std::function<std::string()>& bytes, int titleId)
{
    // A titleId of 0, the default, falls back to the generic select-file title.
    const int title = titleId ? titleId : branch_text::kSelectFileName;
    const std::optional<std::filesystem::path> file =
        files.chooseSaveFile(std::u16string(TextTable::text(language, title)), folder, {type});
    if (!file)
        return;
    // bytes() runs only after a path is chosen, so a cancelled dialog never builds the content.
    if (const auto failure = writeFileAtomically(*file, bytes())) {
        messages.showMessage(exportFailureText(language, *file, *failure));
        return;
    }
    messages.showMessage(TextTable::text(language, branch_text::kFileSaved));
}

std::optional<std::filesystem::path> importFromFile(UserMessages& messages, SaveFileChooser& files,
                                                    const std::filesystem::path& folder, int language,
                                                    const SaveFileType& type, int titleId, int unreadTextId,
                                                    const std::function<std::string(std::istream& in)>& read)
{
    const std::optional<std::filesystem::path> file =
        files.chooseOpenFile(std::u16string(TextTable::text(language, titleId)), folder, {type});
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::error_code error;
    // A folder opens as a stream that reads nothing: it would pass for an empty file.
    const std::string problem = std::filesystem::is_directory(*file, error) ? "it is a folder"
                                : in                                         ? read(in)
                                                                             : "it cannot be opened";
    // An empty string from read means success. Any text is the fault named in the message, and the
    // caller then gets no path, e.g. openCircuitsFile leaves its branch unchanged.
    if (problem.empty())
        return file;
    messages.showMessage(formatText(TextTable::text(language, unreadTextId), {file->u16string(), utf8ToUtf16(problem)}));
    return std::nullopt;
}
