// Our own texts (those after the specified table) keep to each language's
// glossary in data/glossary: no avoided word outside the phrases where it
// is right, and French punctuation with its non-breaking space.

#include "data/text_table.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first text of ours: the specified table ends at 107.
constexpr int kFirstOwnText = 108;

// The glossaries' files in the languages' order.
constexpr std::array<const char*, TextTable::languageCount> kCodes{"it", "en", "es", "de", "fr", "sv", "ru"};
// Index of French in kCodes; only French texts get the punctuation check at the end of the test.
constexpr int kFrench = 4;

// One glossary row: the concept named in messages, the words to avoid for it, and the phrases in
// which those words may still appear. The second column is never read.
struct Entry {
    std::string concept;
    std::vector<std::string> avoid;
    std::vector<std::string> allowed;
};

// Empty pieces are dropped, so "a||b" yields two words and an empty cell yields none.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::vector<Entry> glossary(const char* code)
{
    // A file that will not open is reported without stopping; no rows are then read, and the
    // test's empty check fails as well.
    std::ifstream in(std::string(REZU_GLOSSARY_DIR) + "/" + code + ".tsv");
    EXPECT_TRUE(in) << code;
    std::vector<Entry> entries;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream row(line);
        while (std::getline(row, cell, '\t'))
            cells.push_back(cell);
        // Rows with fewer than four tab-separated cells are padded with empty ones, so cells[3]
        // stays in range; cells beyond the fourth are cut off.
        cells.resize(4);
        entries.push_back({cells[0], split(cells[2], '|'), split(cells[3], '|')});
    }
    return entries;
}

// Only A to Z are lowered; other bytes, including every UTF-8 byte, are left as they are, so
// matching ignores case for ASCII letters alone.
std::string lowered(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool isLetter(char c)
{
    // Any byte with the high bit set counts as a letter, so a word directly next to a UTF-8
    // character does not count as standing on its own.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Whether the word stands in the text as a word of its own.
bool containsWord(const std::string& text, const std::string& word)
{
    // Tries each occurrence, moving one byte past the last one found, until one has a text edge or
    // a non-letter on both sides. For example, "flow" is found in "flow, rate" but not in
    // "flowrate".
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !isLetter(text[at - 1]);
        const bool after = at + word.size() >= text.size() || !isLetter(text[at + word.size()]);
        if (before && after)
            return true;
    }
    return false;
}

TEST(Glossary, OwnTextsKeepToTheirLanguagesTerms)
{
    for (int language = 0; language < TextTable::languageCount; ++language) {
        const std::vector<Entry> entries = glossary(kCodes[static_cast<std::size_t>(language)]);
        EXPECT_FALSE(entries.empty()) << kCodes[static_cast<std::size_t>(language)];
        // Only ids from kFirstOwnText up to textCount are checked, in every language.
        for (int id = kFirstOwnText; id < TextTable::textCount; ++id) {
            const std::string text = TextTable::utf8(language, id);
            for (const Entry& entry : entries) {
                // Allowed phrases are overwritten with '#' before the avoided words are sought, so
                // a word inside a permitted phrase is not reported. The copy is made fresh for
                // each entry, so one entry's phrases cannot hide another entry's words.
                std::string checked = lowered(text);
                for (const std::string& phrase : entry.allowed)
                    for (std::size_t at = checked.find(lowered(phrase)); at != std::string::npos;
                         at = checked.find(lowered(phrase), at))
                        checked.replace(at, phrase.size(), phrase.size(), '#');
                for (const std::string& word : entry.avoid)
                    EXPECT_FALSE(containsWord(checked, lowered(word)))
                        << kCodes[static_cast<std::size_t>(language)] << " text " << id << " says '" << word
                        << "' for " << entry.concept << ": " << text;
            }
            if (language != kFrench)
                continue;
            // Each of these signs preceded by an ordinary space fails; French texts are expected
            // to put the non-breaking space there instead.
            for (const char* spaced : {" :", " ;", " ?", " !"})
                EXPECT_EQ(text.find(spaced), std::string::npos)
                    << "French text " << id << " has an ordinary space before its punctuation: " << text;
        }
    }
}

} // namespace
