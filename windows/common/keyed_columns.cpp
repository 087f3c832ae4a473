/*
 * Builds a results list's columns by pairing keys with headers by position and looking up each
 * key's width. It also holds the width table shared by circuit columns.
 */
#include "windows/common/keyed_columns.h"

std::vector<ListColumn> keyedColumns(const std::vector<std::string>& keys, const std::vector<std::u16string>& headers,
                                     const std::map<std::string, int>& widths, int defaultWidth)
{
    std::vector<ListColumn> columns;
    // Stops at the shorter of the two vectors: headers or keys beyond it get no column.
    for (std::size_t i = 0; i < headers.size() && i < keys.size(); ++i) {
        const auto width = widths.find(keys[i]);
        columns.push_back({headers[i], width == widths.end() ? defaultWidth : width->second, false});
    }
    return columns;
}

const std::map<std::string, int>& circuitColumnWidths()
{
    // Built once, on the first call. A key not in the table, e.g. "x", gets the caller's default
    // width.
    static const std::map<std::string, int> widths{
        {"number", 44},         {"designation", 100},         {"kind", 120},          {"flow", 130},
        {"riser_loss_to_take_off", 200}, {"section_flow", 190}, {"velocity", 150},
        {"pressure_gradient", 200},     {"suggested_size", 190},      {"suggested_inner_diameter_mm", 280},
        {"section_loss", 200},
        {"circuit_loss", 130},  {"control_valve_dp", 200},    {"authority", 90},      {"valve_dp", 110},
        {"nominal_size", 70},   {"material_number", 110},     {"presetting", 100},    {"kv", 100},
        {"warnings", 420},
    };
    return widths;
}
