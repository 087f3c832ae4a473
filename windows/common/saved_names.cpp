/*
 * Picks free names for saved records and maps names to and from a drop-down list. The list shows
 * the names in the order given, with the open one current, and pickedName reads the current entry
 * back.
 */
#include "windows/common/saved_names.h"

#include "data/text_format.h"

#include <algorithm>

std::string freeDefaultName(const std::vector<std::string>& names, const std::string& stem)
{
    // Counts up from 1, e.g. with "Branch 1" and "Branch 3" saved it returns "Branch 2". The loop
    // ends because names holds finitely many entries.
    for (int n = 1;; ++n)
        if (std::find(names.begin(), names.end(), stem + " " + std::to_string(n)) == names.end())
            return stem + " " + std::to_string(n);
}

std::string freeNameLike(const std::vector<std::string>& names, const std::string& name)
{
    const auto taken = [&names](const std::string& candidate) {
        return std::find(names.begin(), names.end(), candidate) != names.end();
    };
    if (!taken(name))
        return name;
    // Starts at 2, so a taken "A" gives "A (2)", or "A (3)" if that is taken too.
    for (int n = 2;; ++n)
        if (const std::string candidate = name + " (" + std::to_string(n) + ")"; !taken(candidate))
            return candidate;
}

void showSavedNames(ControlState& list, const std::vector<std::string>& names, const std::optional<std::string>& open)
{
    list.entries.clear();
    list.currentIndex = -1;
    for (const std::string& name : names) {
        if (open && name == *open)
            list.currentIndex = static_cast<int>(list.entries.size());
        list.entries.push_back(utf8ToUtf16(name));
    }
    // When no entry matches the open name, the first entry becomes current. An empty list keeps
    // -1, which pickedName reads as nothing picked.
    if (list.currentIndex < 0 && !list.entries.empty())
        list.currentIndex = 0;
}

std::optional<std::string> pickedName(const ControlState& list)
{
    if (list.currentIndex < 0 || static_cast<std::size_t>(list.currentIndex) >= list.entries.size())
        return std::nullopt;
    return utf16ToUtf8(list.entries[static_cast<std::size_t>(list.currentIndex)]);
}
