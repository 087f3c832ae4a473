#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The language of the user's locale for messages, as the C library picks
// the locale: the first set of LC_ALL, LC_MESSAGES and LANG ("de_AT.UTF-8",
// "sv"). One of the seven languages gives its index (0 Italian to
// 6 Russian); any other, or none, gives English.
std::uint8_t localeLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// The language --language names: its index 0 to 6 or its code (it, en, es,
// de, fr, sv, ru, in any case); none for anything else.
std::optional<std::uint8_t> languageOfOption(std::string_view text);

// What --language takes, for its help and its message.
inline constexpr const char* kLanguageChoices =
    "0 to 6 or a code: 0 it Italian, 1 en English, 2 es Spanish, 3 de German, 4 fr French, 5 sv Swedish, 6 ru Russian";
