/*
 * Looks up the program's dialog layouts and their controls by id with linear searches, returning
 * the first match or nullptr.
 */
#include "resources/layouts/dialog_templates.h"

const DialogTemplate* findDialogTemplate(int templateId)
{
    // Built once, on the first call, from the template accessors; the search walks this list in
    // its own order, not by id.
    static const DialogTemplate* const kTemplates[] = {
        &aboutBoxTemplate(),       &mainWindowTemplate(),        &languageDialogTemplate(),
        &unitsDialogTemplate(),    &preferencesDialogTemplate(), &flowDialogTemplate(),
        &signOffDialogTemplate(),  &recordDialogTemplate(),
        &branchWindowTemplate(),  &systemWindowTemplate(),      &returnSectionsTemplate(),
        &simulationDialogTemplate(),
    };
    for (const DialogTemplate* dialog : kTemplates) {
        if (dialog->id == templateId)
            return dialog;
    }
    return nullptr;
}

const Control* findControl(const DialogTemplate& dialog, int controlId)
{
    if (controlId == kNoControlId)
        return nullptr;
    for (const Control& control : dialog.controls) {
        if (control.id == controlId)
            return &control;
    }
    return nullptr;
}
