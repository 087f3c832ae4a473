#pragma once

#include <filesystem>
#include <string>

// A PDF read back as any reader reads it, by poppler's pdftotext and pdfinfo.

// Text as a reader extracts it, without blanks and line breaks, and with
// the typesetter's ligatures spelt out again.
std::string withoutSpaces(const std::string& text);

// The text of one page (from 1).
std::string pageText(const std::filesystem::path& file, int page);

int pageCount(const std::filesystem::path& file);
