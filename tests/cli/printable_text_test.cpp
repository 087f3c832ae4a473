/*
 * Tests two command-line helpers. printableText escapes control bytes and malformed UTF-8 while
 * keeping valid characters. localeLanguage picks a language index from the LC_ALL, LC_MESSAGES and
 * LANG values. languageOfOption reads a --language argument given as an index or a code.
 */
#include "cli/locale_language.h"
#include "cli/printable_text.h"

#include <gtest/gtest.h>

namespace {

struct PrintableCase {
    std::string text;
    const char* shown;
};

TEST(PrintableText, EscapesWhatATerminalWouldObeyAndKeepsLetters)
{
    const PrintableCase cases[] = {
        {"view;flow", "view;flow"},
        {"Öffnung Расход", "Öffnung Расход"},
        {"\x1b[2J", "\\x1b[2J"},
        {"a\tb\r\n", "a\\x09b\\x0d\\x0a"},
        {"\x7f", "\\x7f"},
        {"\xC2\x9B" "31m", "\\u009b31m"},       // CSI in its UTF-8 form
        {"\x9B" "31m", "\\x9b31m"},             // CSI as a lone byte
        {"\xC2\xA0", "\xC2\xA0"},               // no-break space stays
        {"\xE2\x82", "\\xe2\\x82"},             // cut-off sequence
        {"\xC0\xAF", "\\xc0\\xaf"},             // overlong slash
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},    // surrogate
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"\xF0\x9F\x94\xA7", "\xF0\x9F\x94\xA7"}, // a 4-byte character
        {std::string("a\0b", 3), "a\\x00b"},
    };
    // The expected form is streamed on failure, since the raw input may hold bytes that a terminal
    // would act on.
    for (const PrintableCase& c : cases)
        EXPECT_EQ(printableText(c.text), c.shown) << c.shown;
}

struct PrintableLocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int language;
};

TEST(LocaleLanguage, TheFirstSetVariableChoosesOneOfTheSevenElseEnglish)
{
    // Index 1 is the fallback for unset, empty, C, POSIX and unlisted locales. An empty variable
    // is skipped like an unset one, but a set C in LC_ALL decides before a later ru value. The
    // code must be the whole language part, so dex_DE falls back too.
    const PrintableLocaleCase cases[] = {
        {nullptr, nullptr, nullptr, 1},
        {"", "", "", 1},
        {nullptr, nullptr, "it_IT.UTF-8", 0},
        {nullptr, nullptr, "es", 2},
        {nullptr, nullptr, "de_AT@euro", 3},
        {nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", 4},
        {"sv_SE.UTF-8", "fr_FR", "de_DE", 5},
        {"", "ru_RU.UTF-8", "de_DE", 6},
        {"C", "ru_RU.UTF-8", nullptr, 1},
        {"POSIX", nullptr, nullptr, 1},
        {nullptr, nullptr, "pt_BR.UTF-8", 1},
        {nullptr, nullptr, "dex_DE", 1},
        {nullptr, nullptr, "C.UTF-8", 1},
    };
    for (const PrintableLocaleCase& c : cases)
        EXPECT_EQ(localeLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

// --language takes the index or the code, the same on every command.
TEST(LocaleLanguage, TheOptionTakesAnIndexOrACode)
{
    const struct {
        const char* text;
        // Indices 0 to 6 and two-letter codes in any letter case are accepted. 7, negative
        // numbers, three-letter or one-letter codes and empty text give nullopt.
        std::optional<std::uint8_t> language;
    } cases[] = {{"0", 0}, {"6", 6}, {"de", 3}, {"DE", 3}, {"Ru", 6}, {"sv", 5},
                 {"7", std::nullopt}, {"-1", std::nullopt}, {"deu", std::nullopt}, {"", std::nullopt}, {"d", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(languageOfOption(c.text), c.language) << c.text;
}

} // namespace
