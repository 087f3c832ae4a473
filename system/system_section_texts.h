#pragma once

#include "app/app_state.h"
#include "branch/balance_texts.h"
#include "db/system_record.h"
#include "system/system_sections.h"

#include <vector>

// The system's sections as texts in the language and units in force: a row
// per section with its name ("Main to 2 North", "Return from North /
// W-EG-a"), the flow it carries, its velocity where it is a pipe, and its
// loss. The window shows these beside its branches.
BalanceTexts systemSectionTexts(const AppState& state, const HydronicSystem& system,
                                const std::vector<SystemSection>& sections);
