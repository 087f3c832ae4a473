#pragma once

#include "windows/common/save_file_chooser.h"

#include <filesystem>
#include <functional>
#include <string>

class UserMessages;

// An export of a window (a chart, a report): the save dialog in the export
// folder, the bytes made once a file is chosen, written whole or not at
// all, and the message that says which.
void exportToFile(UserMessages& messages, SaveFileChooser& files, const std::filesystem::path& folder, int language,
                  const SaveFileType& type, const std::function<std::string()>& bytes);
