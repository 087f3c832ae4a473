/*
 * Chooses the circuits to close at part load: a word names a pattern, closedShare orders the
 * indices by it and keeps the first share.
 */
#include "simulation/part_load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

std::optional<ClosedPattern> closedPatternOfWord(const std::string& word)
{
    static const std::array<std::pair<const char*, ClosedPattern>, 3> kWords{
        {{"nearest", ClosedPattern::Nearest}, {"farthest", ClosedPattern::Farthest},
         {"alternate", ClosedPattern::EverySecond}}};
    for (const auto& [name, pattern] : kWords)
        if (word == name)
            return pattern;
    return std::nullopt;
}

std::vector<std::size_t> closedShare(std::size_t count, double share, ClosedPattern pattern)
{
    // Share is clamped to 0 to 1, then rounded half away from zero; e.g. 0.3 of 5 closes 2.
    const auto closing = static_cast<std::size_t>(std::lround(std::clamp(share, 0.0, 1.0) * count));
    std::vector<std::size_t> order;
    switch (pattern) {
    case ClosedPattern::Nearest:
        for (std::size_t i = 0; i < count; ++i)
            order.push_back(i);
        break;
    case ClosedPattern::Farthest:
        for (std::size_t i = count; i-- > 0;)
            order.push_back(i);
        break;
    case ClosedPattern::EverySecond:
        // Odd indices first, then even; e.g. count 5 gives 1, 3, 0, 2, 4.
        for (std::size_t i = 1; i < count; i += 2)
            order.push_back(i);
        for (std::size_t i = 0; i < count; i += 2)
            order.push_back(i);
        break;
    }
    // Keeps the first closing indices of the order.
    order.resize(closing);
    return order;
}
