/*
 * Implements the system command: it reads a system file of branches on a main and balances it. The
 * result comes out as aligned tables, semicolon lines, JSON, an SVG chart or a PDF report.
 * runSystemCommand hands runBalanceCommand callbacks that share args, branchSettings and system by
 * reference. balanced computes the result and its texts once, and each output form is a lambda
 * sharing them through shared pointers, built only when asked for. Each text form gives the branch
 * table and the summary first, then each branch's circuits as the branch command shows them.
 */
#include "cli/system_command.h"

#include "app/unit_conversion.h"
#include "branch/branch_result_texts.h"
#include "branch/branch_text_ids.h"
#include "data/argument_text.h"
#include "cli/balance_command.h"
#include "commissioning/commissioning_protocol.h"
#include "cli/branch_setting_options.h"
#include "cli/branch_tables.h"
#include "cli/json_codes.h"
#include "data/ranged_number.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "system/balance_system.h"
#include "system/system_chart_svg.h"
#include "system/system_file.h"
#include "system/system_plausibility.h"
#include "system/system_result_texts.h"
#include "system/system_sections.h"
#include "system/system_text_ids.h"

#include <memory>

namespace {

constexpr const char* kFooter = R"(System file:
  Semicolon-separated UTF-8 with a header line: the columns of a circuits file
  (see arvelo-size branch --help) and a column branch naming each line's branch.
  A line of kind main is the main's section from the pump (or the previous
  take-off) to its branch's take-off, supply and return together: riser_loss in
  its pressure_unit, or pipe_length_m and pipe_inner_diameter_mm (pipe_roughness_mm,
  pipe_zeta), carrying the flow of its branch and all beyond it; and foot, what
  stands at the branch's foot: none (its circuits' valves take the surplus),
  fixed or variable (a static balancing valve), controller (a differential
  pressure controller at the branch's requirement as setpoint). The main lines
  give the branches' order. Every other line is a circuit of its branch, in order
  from the branch's foot. A branch is reverse return when each of its circuits
  gives its return section from it onwards: return_loss, or return_pipe_length_m,
  return_pipe_inner_diameter_mm (return_pipe_roughness_mm, return_pipe_zeta); its
  riser_loss or pipe is then the supply section alone. At most 1000 branches,
  10000 circuits a branch, 100000 in all, and 4096 bytes a line.

Output: an aligned table per branch (the index branch marked *) with its main
loss to the take-off, the pressure there, its requirement, its foot device and
setting, then the plant loss, the pump's duty point (total flow and pump head)
and the index branch, then each branch's circuits; with --out or --csv the same
as semicolon-separated lines; with --json one JSON object. Exit status 1 when a
branch lacks a foot device or a valve of its kind: the result is incomplete and
no pump head is given; and, with nothing written, for a figure beyond any
building's water circuit, as arvelo-size branch --help lists them. --out and
--svg are written both or neither; a device or pipe named is written into.)";

// The plant loss and controller drop stay as raw option text until checkedSettings parses them;
// "0" and "10" are the defaults the help names.
struct Arguments : BalanceArguments {
    BranchSettingTexts branch;
    std::string plantLoss = "0";
    std::string controllerMaxDp = "10";
};

// Each option is bound to a field of args by pointer, so args must outlive the returned line.
CommandLine commandLine(Arguments& args)
{
    CommandLine line{"Balances a system of branches on a main: each branch's requirement, its foot device and "
                     "setting, the pump's duty point and the index branch.",
                     "arvelo-size system",
                     kFooter,
                     {{"file", &args.files.input, "System file (semicolon-separated, with a header)", true},
                      {"--json", &args.json, "Print one JSON object"},
                      {"--csv", &args.csv, "Print semicolon-separated lines instead of the aligned tables"},
                      {"--out", &args.files.outFile, "Write the semicolon-separated results to this file"},
                      {"--svg", &args.files.svgFile, "Write the chart of the system as an SVG file"},
                      {"--pdf", &args.files.pdfFile, "Write the design report of the system as a PDF file"}}};
    for (const auto& options : {commandSettingOptions(args.setting), branchSettingOptions(args.branch)})
        line.options.insert(line.options.end(), options.begin(), options.end());
    line.options.push_back(
        {"--plant-loss", &args.plantLoss, "Loss of the plant (boiler or chiller, its valves), kPa (0)"});
    line.options.push_back({"--controller-max-dp", &args.controllerMaxDp,
                            "Least drop a differential pressure controller may take at the branch flow, kPa (10)"});
    line.options.push_back({"--name", &args.branch.name, "Name of the system"});
    return line;
}

// The name and limits are copied from the branch settings before --controller-max-dp is written
// into the system's limits, so the copy cannot overwrite it. The last check's message is returned
// as it is, empty on success.
std::string checkedSettings(const Arguments& args, BranchSettings& branch, SystemSettings& system)
{
    if (std::string error = checkedBranchSettings(args.branch, branch); !error.empty())
        return error;
    if (std::string error =
            rangedNumber("--plant-loss", trimmedText(args.plantLoss), NumberRange::NotNegative, system.plantLoss);
        !error.empty())
        return error;
    system.name = branch.name;
    system.limits = branch.limits;
    return rangedNumber("--controller-max-dp", trimmedText(args.controllerMaxDp), NumberRange::Positive,
                        system.limits.controllerMaxDp);
}

std::vector<std::pair<std::u16string, std::u16string>> summaryOf(const SystemResultTexts& texts)
{
    // Plant loss, total flow, pump head and index branch always appear; the line for the head with
    // proposals only when it has a value text.
    std::vector<std::pair<std::u16string, std::u16string>> lines{{texts.plantLossCaption, texts.plantLossValue},
                                                                 {texts.totalFlowCaption, texts.totalFlowValue},
                                                                 {texts.pumpHeadCaption, texts.pumpHeadValue},
                                                                 {texts.indexCaption, texts.indexValue}};
    if (!texts.withProposalsValue.empty())
        lines.emplace_back(texts.withProposalsCaption, texts.withProposalsValue);
    return lines;
}

// A branch's heading above its circuits: "Branch: 2 B".
std::string branchHeading(const AppState& state, std::size_t j, const SystemBranch& branch)
{
    // j counts from zero but is shown from one, so the second branch, named "B", reads "Branch: 2
    // B".
    return TextTable::utf8(state.languageIndex, branch_text::kBranch) + ": " + std::to_string(j + 1) + " " +
           branch.branch.settings.name;
}

std::string alignedText(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                        const SystemResultTexts& texts)
{
    const bool complete = texts.incomplete.empty();
    // The index row is marked only for a complete result, since without one there is no index
    // branch.
    std::string out = alignedRows({texts.keys, texts.headers, texts.rows,
                                   {"number", "branch", "foot_device", "model", "nominal_size", "presetting",
                                    "setpoint", "foot_dp", "warnings"},
                                   complete ? std::optional<std::size_t>(texts.indexRow) : std::nullopt}) +
                      '\n';
    if (complete)
        for (const auto& [caption, value] : summaryOf(texts))
            out += utf16ToUtf8(caption) + ": " + utf16ToUtf8(value) + '\n';
    else
        out += utf16ToUtf8(texts.incomplete) + '\n';
    // result.branches and system.branches are indexed with the same j, so both hold the branches
    // in the same order.
    for (std::size_t j = 0; j < result.branches.size(); ++j) {
        const SystemBranch& branch = system.branches[j];
        out += '\n' + branchHeading(state, j, branch) + '\n' +
               branchAlignedRows(branchDesignTexts(state, branch.branch, result.branches[j].branch));
    }
    return out;
}

std::string tableText(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                      const SystemResultTexts& texts)
{
    // The layout follows the aligned form: the branch table, the summary or the incomplete text,
    // then each branch's heading and circuits; the semicolon form marks no index row.
    std::string out;
    const auto line = [&out](const std::vector<std::u16string>& cells) { out += semicolonLine(cells); };
    line(texts.headers);
    for (const auto& row : texts.rows)
        line(row);
    if (texts.incomplete.empty())
        for (const auto& [caption, value] : summaryOf(texts))
            line({caption, value});
    else
        line({texts.incomplete});
    for (std::size_t j = 0; j < result.branches.size(); ++j) {
        const SystemBranch& branch = system.branches[j];
        out += '\n';
        line({utf8ToUtf16(branchHeading(state, j, branch))});
        // A branch's head is no pump's: behind a foot device its requirement,
        // without one the pressure at its take-off.
        BranchResultTexts texts = branchDesignTexts(state, branch.branch, result.branches[j].branch);
        texts.pumpHeadCaption =
            captionWithUnit(state.languageIndex,
                            branch.foot == FootDevice::None ? system_text::kAvailableAtTakeOff
                                                             : system_text::kBranchRequirement,
                            pressureUnitLabel(state));
        out += branchTableText(texts);
    }
    return out;
}

nlohmann::ordered_json productJson(const DpcvRow& row)
{
    // A product is written by its model, nominal size and technical code, the last under the key
    // material_number.
    return {{"model", row.model}, {"nominal_size", row.nominalSize}, {"material_number", row.technicalCode}};
}

// A section of pipe or typed loss: the flow it carries, the loss, and from
// a pipe its velocity, gradient, the size its series suggests, its figures
// and its Reynolds number and friction factor; flows and losses in the
// units in force.
nlohmann::ordered_json sectionJson(float flow, float loss, const std::optional<PipeSection>& pipe,
                                   const std::optional<SectionResult>& computed)
{
    // Every key is present even for a typed loss, as null, so that each section's JSON has the
    // same shape; the pipe's figures are filled in only when both the pipe and its computed result
    // exist.
    nlohmann::ordered_json json{{"flow", jsonFigure(flow)},
                                {"loss", jsonFigure(loss)},
                                {"velocity", nullptr},
                                {"pressure_gradient", nullptr},
                                {"suggested_size", nullptr},
                                {"suggested_inner_diameter_mm", nullptr},
                                {"pipe", nullptr}};
    if (pipe && computed) {
        json["velocity"] = jsonFigure(computed->velocity);
        json["pressure_gradient"] = jsonFigure(computed->pressureGradient);
        // The suggested size stays null when the computation gives none.
        if (computed->suggested) {
            json["suggested_size"] = computed->suggested->name;
            json["suggested_inner_diameter_mm"] = jsonFigure(computed->suggested->innerDiameterMm);
        }
        json["pipe"] = {{"length_m", jsonFigure(pipe->lengthM)},
                        {"inner_diameter_mm", jsonFigure(pipe->innerDiameterMm)},
                        {"roughness_mm", jsonFigure(pipe->roughnessMm)},
                        {"zeta", jsonFigure(pipe->zeta)},
                        {"reynolds", jsonFigure(computed->reynolds)},
                        {"friction_factor", jsonFigure(computed->frictionFactor)}};
    }
    return json;
}

// The main's sections from the pump, each to its branch's take-off and
// carrying the flow of the branches beyond it.
nlohmann::ordered_json mainSectionsJson(const HydronicSystem& system, const std::vector<SystemSection>& sections)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const SystemSection& section : sections)
        if (section.kind == SystemSection::Kind::Main) {
            json.push_back(sectionJson(section.flow, section.loss, *section.pipe, section.computed));
            // section.branch indexes system.branches, so the section is labelled with the name of
            // the branch it leads to.
            json.back()["branch"] = system.branches[section.branch].branch.settings.name;
        }
    return json;
}

// A reverse-return branch's return sections, each from its circuit's
// return on, carrying the flow of the circuits up to it.
nlohmann::ordered_json returnSectionsJson(const std::vector<SystemSection>& sections, std::size_t branch)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const SystemSection& section : sections)
        if (section.kind == SystemSection::Kind::Return && section.branch == branch)
            json.push_back(sectionJson(section.flow, section.loss, *section.pipe, section.computed));
    return json;
}

// Numbers under the keys, the texts as shown beside them; each branch with
// its circuits as the branch command gives them.
nlohmann::ordered_json tableJson(const AppState& state, const HydronicSystem& system, const SystemResult& result,
                                 const SystemResultTexts& texts)
{
    // The pump head, the head with proposals and the index branch mean something only for a
    // complete result and are null otherwise.
    const bool complete = result.complete;
    nlohmann::ordered_json json;
    json["name"] = system.settings.name;
    json["flow_unit"] = flowUnitLabel(state);
    json["pressure_unit"] = pressureUnitLabel(state);
    json["complete"] = complete;
    json["plant_loss"] = jsonFigure(texts.plantLoss);
    json["pump_head"] = complete ? jsonFigure(texts.pumpHead) : nlohmann::ordered_json(nullptr);
    json["pump_head_text"] = complete ? utf16ToUtf8(texts.pumpHeadValue) : std::string();
    json["pump_head_caption"] = utf16ToUtf8(texts.pumpHeadCaption);
    json["pump_head_with_proposals"] = complete && result.pumpHeadWithProposals
                                           ? jsonFigure(*result.pumpHeadWithProposals)
                                           : nlohmann::ordered_json(nullptr);
    json["total_flow"] = jsonFigure(texts.totalFlow);
    json["total_flow_text"] = utf16ToUtf8(texts.totalFlowValue);
    json["total_flow_caption"] = utf16ToUtf8(texts.totalFlowCaption);
    json["plant_loss_caption"] = utf16ToUtf8(texts.plantLossCaption);
    // The index branch is written from one, as the headings number it.
    json["index_branch"] = complete ? nlohmann::ordered_json(result.indexBranch + 1) : nullptr;
    json["index_caption"] = utf16ToUtf8(texts.indexCaption);
    json["incomplete"] = utf16ToUtf8(texts.incomplete);
    json["headers"] = nlohmann::ordered_json::array();
    for (const auto& header : texts.headers)
        json["headers"].push_back(utf16ToUtf8(header));
    // The sections are worked out once and serve both the main's sections and each branch's return
    // sections.
    const std::vector<SystemSection> sections = systemSections(system, result);
    json["main_sections"] = mainSectionsJson(system, sections);
    json["branches"] = nlohmann::ordered_json::array();
    for (std::size_t j = 0; j < texts.rows.size(); ++j) {
        const SystemBranchResult& branch = result.branches[j];
        nlohmann::ordered_json row = jsonRow(texts, j);
        row["foot_code"] = footDeviceWord(system.branches[j].foot);
        row["surplus"] = branch.surplus;
        row["index"] = complete && j == result.indexBranch;
        // A branch counts as reverse return when it has any return sections.
        row["reverse_return"] = !system.branches[j].returns.empty();
        row["return_sections"] = returnSectionsJson(sections, j);
        row["proposal"] = nullptr;
        if (branch.proposal) {
            const std::optional<ChosenController>& controller = branch.proposal->controller;
            row["proposal"] = {{"setpoint", branch.proposal->setpoint},
                               {"controller", controller ? productJson(controller->product) : nlohmann::ordered_json(nullptr)},
                               {"least_dp", controller ? jsonFigure(branch.proposal->minimumDrop) : nlohmann::ordered_json(nullptr)},
                               {"share_percent", controller ? jsonFigure(controller->share * 100.0f) : nlohmann::ordered_json(nullptr)}};
        }
        row["one_size_up"] = nullptr;
        // The one-size-up alternative is written only when it saves pump head.
        if (branch.foot.controller && branch.foot.controller->oneSizeUpSaving > 0.0f) {
            const ChosenController& controller = *branch.foot.controller;
            row["one_size_up"] = productJson(*controller.oneSizeUp);
            row["one_size_up"]["least_dp"] = jsonFigure(controller.oneSizeUpDrop);
            row["one_size_up"]["pump_head_saving"] = jsonFigure(controller.oneSizeUpSaving);
        }
        row["warning_codes"] = warningCodes(branch.warnings);
        row["warning_list"] = nlohmann::ordered_json::array();
        for (const SystemWarning warning : branch.warnings)
            row["warning_list"].push_back(
                utf16ToUtf8(systemWarningText(state, warning, system.settings, branch)));
        const Branch& circuits = system.branches[j].branch;
        // The circuits are written as the branch command's JSON writes them, of which only its
        // circuits member is kept.
        row["circuits"] = branchTableJson(state, circuits, branch.branch,
                                          branchDesignTexts(state, circuits, branch.branch))["circuits"];
        json["branches"].push_back(std::move(row));
    }
    return json;
}

// The balanced system; its results, texts and chart shared by the forms.
BalancedOutputs balanced(const AppState& state, ProductDb& db, const HydronicSystem& system)
{
    // The result and texts are computed now, while each form is built only when its lambda is
    // called; state and system are captured by reference and must outlive the returned outputs.
    const auto result = std::make_shared<const SystemResult>(balanceSystem(state, db, system));
    const auto texts = std::make_shared<const SystemResultTexts>(systemResultTexts(state, system, *result));
    return {implausibleSystemResult(state, system, *result), utf16ToUtf8(texts->incomplete),
            [&state, &system, result, texts] { return tableJson(state, system, *result, *texts); },
            [&state, &system, result, texts] { return tableText(state, system, *result, *texts); },
            [&state, &system, result, texts] { return alignedText(state, system, *result, *texts); },
            [&state, &system, result] { return systemChartSvg(state, system, *result); },
            [&state, &system, result] { return systemDesignReport(state, system, *result, todayIsoDate()); }};
}

} // namespace

// The callbacks share args, branchSettings and system by reference: checkedSettings fills the
// settings that readSystem and balanced then use.
int runSystemCommand(int argc, char** argv, const ReportRenderer& renderPdf)
{
    Arguments args;
    BranchSettings branchSettings;
    HydronicSystem system;
    const BalanceCommand command{
        "system", "system file", commandLine(args), args,
        [&] { return checkedSettings(args, branchSettings, system.settings); },
        [&](std::istream& in, const AppState& state) { return readSystem(in, state, branchSettings, system); },
        [&] { return implausibleSystemInput(system); },
        [&](const AppState& state, ProductDb& db) { return balanced(state, db, system); },
        renderPdf};
    return runBalanceCommand(command, argc, argv);
}
