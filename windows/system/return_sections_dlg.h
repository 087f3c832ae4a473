#pragma once

#include "app/app_state.h"
#include "db/return_section.h"
#include "windows/dialogs/settings_dialog.h"

#include <string>
#include <vector>

class UserMessages;

// The return sections of a branch of the system, a row per circuit in the
// branch's order: each return from its circuit on, typed as a loss (in the
// pressure unit in force) or as a pipe (length, inner diameter, roughness,
// the fittings' zeta). Save makes the branch reverse return with them;
// Direct return takes them all away; Cancel changes nothing.
class ReturnSectionsDlg : public SettingsDialog {
public:
    ReturnSectionsDlg(const AppState& state, UserMessages& messages, std::u16string title,
                      std::vector<std::string> designations, std::vector<ReturnSection> returns);

    void onOpen() override;
    void onClick(int controlId) override;
    void onCellChanged(int controlId, int row, int column) override;
    // Return in the table moves to the next cell; elsewhere it saves.
    bool onKeyDown(Key key, int focusedControlId) override;

    // As saved: one per circuit, or none for a direct return.
    const std::vector<ReturnSection>& returns() const { return returns_; }

private:
    void save() override;
    void showRows();

    const AppState& state_;
    UserMessages& messages_;
    std::vector<std::string> designations_;
    std::vector<ReturnSection> returns_;
};
