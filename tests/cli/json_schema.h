#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The ways a value breaks a JSON Schema, each with its place ("$.circuits[2].flow"):
// the part of the standard our schemas use (type, possibly a list of
// types; properties; required; items; enum). Empty when the value keeps to it.
std::vector<std::string> schemaViolations(const nlohmann::json& schema, const nlohmann::json& value,
                                          const std::string& place = "$");
