#pragma once

#include "report/design_report.h"

#include <optional>
#include <string>
#include <string_view>

// A design report as bytes, for the program that prints it to read: every
// text as its length and its UTF-8 bytes ("5:Title"), a list as its count
// first. decodeReport gives the same report back, or none for bytes that
// are not one (cut short, a length beyond the end, a count beyond belief,
// a language the program has not).
std::string encodeReport(const DesignReport& report);
std::optional<DesignReport> decodeReport(std::string_view bytes);
