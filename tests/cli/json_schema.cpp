/*
 * Checks a JSON value against a small subset of JSON Schema and collects one readable message per
 * violation, each starting with a path built from the caller's place. schemaViolations tests the
 * type first and stops there on a mismatch. It then checks enum, then, for objects, the required
 * keys and each listed property, and for arrays each element against items. Properties and items
 * are checked by recursion, which extends the path. hasType maps one schema type name to the
 * matching nlohmann::json test.
 */
#include "tests/cli/json_schema.h"

namespace {

bool hasType(const nlohmann::json& value, const std::string& type)
{
    if (type == "object")
        return value.is_object();
    if (type == "array")
        return value.is_array();
    if (type == "string")
        return value.is_string();
    if (type == "integer")
        return value.is_number_integer();
    // Every integer is also a number, so 3 satisfies both "integer" and "number", while 1.5
    // satisfies only "number".
    if (type == "number")
        return value.is_number();
    if (type == "boolean")
        return value.is_boolean();
    // An unrecognised type name matches nothing, because this last test is false for anything but
    // "null".
    return type == "null" && value.is_null();
}

} // namespace

std::vector<std::string> schemaViolations(const nlohmann::json& schema, const nlohmann::json& value,
                                          const std::string& place)
{
    std::vector<std::string> violations;
    if (schema.contains("type")) {
        const nlohmann::json& type = schema["type"];
        bool matches = false;
        // A single type is wrapped in a one-element array so one loop serves both forms; with
        // ["integer","null"], 1 and null pass but 1.5 fails.
        for (const auto& one : type.is_array() ? type : nlohmann::json::array({type}))
            matches = matches || hasType(value, one.get<std::string>());
        if (!matches) {
            violations.push_back(place + " is " + value.dump() + ", not " + type.dump());
            // Returning at once keeps the enum and nested checks from adding further messages
            // about a value of the wrong kind.
            return violations;
        }
    }
    if (schema.contains("enum")) {
        bool listed = false;
        for (const auto& allowed : schema["enum"])
            listed = listed || allowed == value;
        if (!listed)
            violations.push_back(place + " is " + value.dump() + ", none of " + schema["enum"].dump());
    }
    if (value.is_object()) {
        if (schema.contains("required"))
            for (const auto& key : schema["required"])
                if (!value.contains(key.get<std::string>()))
                    violations.push_back(place + " lacks " + key.get<std::string>());
        // Properties the value lacks are skipped here; only required reports missing keys, so an
        // absent key is never named twice. Child places append ".key", as in $.circuits.
        if (schema.contains("properties"))
            for (const auto& [key, property] : schema["properties"].items())
                if (value.contains(key))
                    for (std::string& violation : schemaViolations(property, value[key], place + "." + key))
                        violations.push_back(std::move(violation));
    }
    // Each element's place appends its index, so the third element of $.b is checked as $.b[2].
    if (value.is_array() && schema.contains("items"))
        for (std::size_t i = 0; i < value.size(); ++i)
            for (std::string& violation :
                 schemaViolations(schema["items"], value[i], place + "[" + std::to_string(i) + "]"))
                violations.push_back(std::move(violation));
    return violations;
}
