/*
 * Reads a PDF's text and page count back by running pdftotext and pdfinfo through commandOutput,
 * and flattens extracted text so tests can compare it regardless of layout.
 */
#include "tests/support/pdf_text.h"

#include "tests/support/command_output.h"

#include <cstdio>
#include <utility>

std::string withoutSpaces(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\f' && c != '\t')
            out += c;
    using Ligature = std::pair<std::string, std::string>;
    // Each listed byte sequence is replaced by its letters; the search resumes where the
    // replacement starts, and since those letters are plain ASCII they cannot match again.
    for (const auto& [ligature, letters] : {Ligature{"\xEF\xAC\x80", "ff"}, Ligature{"\xEF\xAC\x81", "fi"},
                                            Ligature{"\xEF\xAC\x82", "fl"}, Ligature{"\xEF\xAC\x83", "ffi"},
                                            Ligature{"\xEF\xAC\x84", "ffl"}})
        for (std::size_t at = out.find(ligature); at != std::string::npos; at = out.find(ligature, at))
            out.replace(at, ligature.size(), letters);
    return out;
}

std::string pageText(const std::filesystem::path& file, int page)
{
    // Giving the same page to -f and -l extracts that page alone; the trailing - sends the text to
    // standard output.
    return commandOutput("pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                         file.string() + "' -");
}

int pageCount(const std::filesystem::path& file)
{
    const std::string info = commandOutput("pdfinfo '" + file.string() + "'");
    // Stays 0 if no number follows "Pages:".
    int pages = 0;
    std::sscanf(info.c_str() + info.find("Pages:"), "Pages: %d", &pages);
    return pages;
}
