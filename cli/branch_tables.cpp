/*
 * Turns a balanced branch's texts into three output forms: aligned terminal tables,
 * semicolon-separated lines, and one JSON object. alignedRows lays out any table of keyed columns,
 * with a chosen leading column order and a marked row. branchAlignedText and branchTableText add
 * the total flow, pump head and index circuit, or the reason in their place when the result is
 * incomplete. branchTableJson pairs each shown text with its figure and codes, walking the texts'
 * rows, the branch's circuits and the result's circuits by the same index.
 */
#include "cli/branch_tables.h"

#include "branch/circuit_row.h"
#include "cli/json_codes.h"

#include "app/unit_conversion.h"
#include "data/csv_cell.h"
#include "data/figure_text.h"
#include "data/text_format.h"

#include <algorithm>
#include <cmath>

std::string alignedRows(const AlignedTable& table)
{
    // Columns named in first come first, in that order; names that are not among the keys are
    // skipped, and every other column follows in key order.
    std::vector<std::size_t> order;
    for (const std::string& key : table.first)
        if (const auto at = std::find(table.keys.begin(), table.keys.end(), key); at != table.keys.end())
            order.push_back(static_cast<std::size_t>(at - table.keys.begin()));
    for (std::size_t c = 0; c < table.keys.size(); ++c)
        if (std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    // The header and every row get a two-character prefix in column 0, "* " on the marked row, so
    // the first column stays aligned with or without the mark.
    std::vector<std::vector<std::u16string>> lines{table.headers};
    lines.front()[0] = u"  " + lines.front()[0];
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        lines.push_back(table.rows[r]);
        lines.back()[0] = (table.marked && r == *table.marked ? u"* " : u"  ") + lines.back()[0];
    }
    // Widths count UTF-16 code units over the header and every row; cells beyond the number of
    // keys are ignored.
    std::vector<std::size_t> widths(table.keys.size(), 0);
    for (const auto& line : lines)
        for (std::size_t c = 0; c < line.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], line[c].size());
    std::string out;
    for (const auto& line : lines) {
        std::u16string text;
        for (const std::size_t c : order) {
            const std::u16string cell = c < line.size() ? line[c] : u"";
            // Each cell is padded to its column width plus two spaces; for example, width 5 and
            // the cell "abc" give 4 spaces after it.
            text += cell + std::u16string(widths[c] - cell.size() + 2, u' ');
        }
        // The padding of the last column is stripped, so no line ends in spaces.
        while (!text.empty() && text.back() == u' ')
            text.pop_back();
        out += utf16ToUtf8(text) + '\n';
    }
    return out;
}

std::string branchAlignedRows(const BranchResultTexts& texts)
{
    const bool complete = texts.incomplete.empty();
    // The index row is marked only in a complete result.
    return alignedRows({texts.keys, texts.headers, texts.rows,
                        {"number", "designation", "model", "nominal_size", "presetting", "valve_dp", "warnings"},
                        complete ? std::optional<std::size_t>(texts.indexRow) : std::nullopt});
}

std::string branchAlignedText(const BranchResultTexts& texts)
{
    // A blank line separates the table from the totals; an incomplete result prints its reason in
    // place of all three totals.
    std::string out = branchAlignedRows(texts) + '\n';
    if (!texts.incomplete.empty())
        return out + utf16ToUtf8(texts.incomplete) + '\n';
    for (const auto& [caption, value] : {std::pair{texts.totalFlowCaption, texts.totalFlowValue},
                                         {texts.pumpHeadCaption, texts.pumpHeadValue},
                                         {texts.indexCaption, texts.indexValue}})
        out += utf16ToUtf8(caption) + ": " + utf16ToUtf8(value) + '\n';
    return out;
}

std::string branchTableText(const BranchResultTexts& texts)
{
    std::string out;
    const auto line = [&out](const std::vector<std::u16string>& cells) { out += semicolonLine(cells); };
    line(texts.headers);
    for (const auto& row : texts.rows)
        line(row);
    if (!texts.incomplete.empty()) {
        line({texts.incomplete});
        return out;
    }
    // Here the pump head comes before the total flow, the reverse of the order in the aligned
    // text.
    line({texts.pumpHeadCaption, texts.pumpHeadValue});
    line({texts.totalFlowCaption, texts.totalFlowValue});
    line({texts.indexCaption, texts.indexValue});
    return out;
}

std::string semicolonLine(const std::vector<std::u16string>& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? ";" : "") + csvCell(utf16ToUtf8(cells[i]));
    return line + '\n';
}

nlohmann::ordered_json jsonRow(const BalanceTexts& texts, std::size_t row)
{
    nlohmann::ordered_json json;
    nlohmann::ordered_json shown;
    const std::vector<std::u16string>& cells = texts.rows[row];
    for (std::size_t c = 0; c < texts.keys.size(); ++c) {
        // Text columns keep their text as the value. Figure columns put the number under the key
        // and the shown text under the same key in "texts", which ends each row.
        if (!texts.figureColumns[c]) {
            // A row's number is a count, whatever its text.
            if (texts.keys[c] == "number" && !cells[c].empty())
                json[texts.keys[c]] = std::stoi(utf16ToUtf8(cells[c]));
            else
                json[texts.keys[c]] = utf16ToUtf8(cells[c]);
            continue;
        }
        json[texts.keys[c]] = jsonFigure(texts.figures[row][c]);
        shown[texts.keys[c]] = utf16ToUtf8(cells[c]);
    }
    json["texts"] = std::move(shown);
    return json;
}

nlohmann::ordered_json jsonFigure(std::optional<float> value)
{
    // Absent, NaN and infinite figures all become null, since JSON has no literal for non-finite
    // numbers.
    if (!value || !std::isfinite(*value))
        return nullptr;
    return sixDigitValue(*value);
}

nlohmann::ordered_json branchTableJson(const AppState& state, const Branch& branch, const BranchResult& result,
                                 const BranchResultTexts& texts)
{
    nlohmann::ordered_json json;
    json["name"] = branch.settings.name;
    json["flow_unit"] = flowUnitLabel(state);
    json["pressure_unit"] = pressureUnitLabel(state);
    json["complete"] = result.complete;
    // An incomplete result gives a null pump head and empty text, but it still gives its total
    // flow.
    json["pump_head"] = result.complete ? jsonFigure(texts.pumpHead) : nlohmann::ordered_json(nullptr);
    json["pump_head_text"] = result.complete ? utf16ToUtf8(texts.pumpHeadValue) : std::string();
    json["pump_head_caption"] = utf16ToUtf8(texts.pumpHeadCaption);
    json["total_flow"] = jsonFigure(texts.totalFlow);
    json["total_flow_text"] = utf16ToUtf8(texts.totalFlowValue);
    json["total_flow_caption"] = utf16ToUtf8(texts.totalFlowCaption);
    // Circuit numbers in the JSON count from 1, here and in unsized: index 0 is circuit 1.
    json["index_circuit"] = result.complete ? nlohmann::ordered_json(result.indexCircuit + 1) : nullptr;
    json["index_caption"] = utf16ToUtf8(texts.indexCaption);
    json["incomplete"] = utf16ToUtf8(texts.incomplete);
    json["unsized"] = nlohmann::ordered_json::array();
    for (const std::size_t i : result.unsized)
        json["unsized"].push_back(i + 1);
    json["headers"] = nlohmann::ordered_json::array();
    for (const auto& header : texts.headers)
        json["headers"].push_back(utf16ToUtf8(header));
    json["circuits"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < texts.rows.size(); ++i) {
        nlohmann::ordered_json circuit = jsonRow(texts, i);
        circuit["kind_code"] = kindWord(branch.circuits[i].kind);
        circuit["warning_codes"] = warningCodes(result.circuits[i].warnings);
        circuit["found"] = result.circuits[i].valve.found;
        // A pressure-independent valve gets null here instead of a required Kv.
        circuit["kv_required"] = branch.circuits[i].kind == BranchValveKind::PressureIndependent
                                     ? nlohmann::ordered_json(nullptr)
                                     : jsonFigure(result.circuits[i].valve.requiredKv);
        // At most one circuit is marked, and only in a complete result.
        circuit["index"] = result.complete && i == result.indexCircuit;
        circuit["warning_list"] = nlohmann::ordered_json::array();
        for (const BranchWarning warning : result.circuits[i].warnings)
            circuit["warning_list"].push_back(
                utf16ToUtf8(warningText(state, warning, branch.settings, result.circuits[i].valve)));
        json["circuits"].push_back(std::move(circuit));
    }
    return json;
}


