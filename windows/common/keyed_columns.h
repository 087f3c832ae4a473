#pragma once

#include "windows/common/control_model.h"

#include <map>
#include <string>
#include <vector>

// A results list's columns: each header with the width its key is given,
// or the default width for a key not named.
std::vector<ListColumn> keyedColumns(const std::vector<std::string>& keys, const std::vector<std::u16string>& headers,
                                     const std::map<std::string, int>& widths, int defaultWidth);

// The widths of a branch's circuits' columns, in the branch window and
// the system window alike, and the width of a column not named there.
const std::map<std::string, int>& circuitColumnWidths();
inline constexpr int kCircuitColumnWidth = 100;
