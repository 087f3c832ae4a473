/*
 * Renders the list from systemSections as a result table. Each section is wrapped in a
 * SectionInput and passed through the kColumns table by fillResultTable. Columns whose key starts
 * with suggested_ are dropped when the system's settings name no pipe series, and the rest keep
 * their order.
 */
#include "system/system_section_texts.h"

#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "system/fed_designation.h"
#include "system/system_text_ids.h"

#include <array>
#include <string_view>

namespace {

struct SectionInput {
    const AppState& state;
    const HydronicSystem& system;
    const SystemSection& section;
};

std::u16string nameOf(const SectionInput& in)
{
    // Branch and circuit are reached through at(), so an index past the end throws
    // std::out_of_range. A main names its branch by its 1-based number, so index 1 reads "2
    // North". A return names its circuit through fedDesignation.
    const SystemBranch& branch = in.system.branches.at(in.section.branch);
    const std::string& branchName = branch.branch.settings.name;
    if (in.section.kind == SystemSection::Kind::Main)
        return formatText(TextTable::text(in.state.languageIndex, system_text::kMainTo),
                          {utf8ToUtf16(std::to_string(in.section.branch + 1) + " " + branchName)});
    return formatText(TextTable::text(in.state.languageIndex, system_text::kReturnFrom),
                      {utf8ToUtf16(fedDesignation(branchName, branch.branch.circuits.at(in.section.circuit).designation))});
}

using Column = ResultColumn<SectionInput>;

const std::array<Column, 7> kColumns{{
    {"section", system_text::kSection, UnitOf::None, nameOf},
    {"flow", branch_text::kSectionFlow, UnitOf::Flow, nullptr,
     [](const SectionInput& in) { return std::optional<float>(in.section.flow); }},
    {"velocity", branch_text::kVelocity, UnitOf::Velocity, nullptr,
     [](const SectionInput& in) {
         // Velocity and gradient exist only where the section was computed from a pipe; a loss
         // typed in leaves them empty.
         return in.section.computed ? std::optional<float>(in.section.computed->velocity) : std::nullopt;
     }},
    {"pressure_gradient", branch_text::kPressureGradient, UnitOf::None, nullptr,
     [](const SectionInput& in) {
         return in.section.computed ? std::optional<float>(in.section.computed->pressureGradient) : std::nullopt;
     }},
    {"suggested_size", branch_text::kSuggestedSize, UnitOf::None,
     [](const SectionInput& in) { return suggestedSizeText(in.section.computed); }},
    {"suggested_inner_diameter_mm", branch_text::kSuggestedDiameter, UnitOf::None, nullptr,
     [](const SectionInput& in) { return suggestedDiameter(in.section.computed); }},
    {"loss", branch_text::kSectionLoss, UnitOf::Pressure, nullptr,
     [](const SectionInput& in) { return std::optional<float>(in.section.loss); }},
}};

// The suggestions' columns, shown with a series to suggest from.
bool isSuggestion(const Column& column)
{
    // rfind from position 0 can match only at the start, so this is a prefix test.
    return std::string_view(column.key).rfind("suggested_", 0) == 0;
}

} // namespace

BalanceTexts systemSectionTexts(const AppState& state, const HydronicSystem& system,
                                const std::vector<SystemSection>& sections)
{
    std::vector<SectionInput> inputs;
    for (const SystemSection& section : sections)
        inputs.push_back({state, system, section});
    std::vector<const Column*> columns;
    for (const Column& column : kColumns)
        if (system.settings.limits.pipeSeries != PipeSeries::None || !isSuggestion(column))
            columns.push_back(&column);
    BalanceTexts texts;
    fillResultTable(texts, state, columns, inputs);
    return texts;
}
