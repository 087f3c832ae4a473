#pragma once

#include "system/system_text_ids.h"

// Ids of the texts only the system window shows, in one place.
namespace system_window_text {

inline constexpr int kSystemName = 240;
inline constexpr int kSavedSystems = 241;
inline constexpr int kOpenBranch = 242;
inline constexpr int kSystem = system_text::kSystem; // the stem of "System N"
inline constexpr int kEnterSystemName = 244;
inline constexpr int kSystemNameTaken = 245;    // "%s": the name
inline constexpr int kSystemNotSaved = 246;
inline constexpr int kSectionLossAndPipe = 247;
inline constexpr int kMainPipeIncomplete = 248; // "%s": the branch's number and name
inline constexpr int kDeletedBranch = 262;      // "%s (deleted)": the branch's name
inline constexpr int kBranchesDeleted = 263;    // "%s": their names
inline constexpr int kOpenSystemFile = 277;
inline constexpr int kSaveSystemFile = 278;
inline constexpr int kSystemFileUnread = 279;   // "%s": the file, "%s": what is wrong in it
inline constexpr int kReturnSections = 280;
inline constexpr int kDirectReturn = 281;
inline constexpr int kReturnLoss = 282;         // "%s": the unit

} // namespace system_window_text
