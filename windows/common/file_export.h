#pragma once

#include "windows/common/save_file_chooser.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>

class UserMessages;

// An export of a window (a chart, a report): the save dialog in the export
// folder, the bytes made once a file is chosen, written whole or not at
// all, and the message that says which.
// The dialog's title is that of the export, or "Select file name".
void exportToFile(UserMessages& messages, SaveFileChooser& files, const std::filesystem::path& folder, int language,
                  const SaveFileType& type, const std::function<std::string()>& bytes, int titleId = 0);

// An import of a window (a circuits file, a system file): the open dialog
// in the export folder, the file read by `read` (empty, or what is wrong in
// it), and where it cannot be read the message unreadTextId ("%s" the
// file, "%s" the fault). The file once read; none otherwise.
std::optional<std::filesystem::path> importFromFile(UserMessages& messages, SaveFileChooser& files,
                                                    const std::filesystem::path& folder, int language,
                                                    const SaveFileType& type, int titleId, int unreadTextId,
                                                    const std::function<std::string(std::istream& in)>& read);
