#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Which circuits close at part load when a share of them does: those
// nearest the pump, the farthest, or every second one.
enum class ClosedPattern { Nearest, Farthest, EverySecond };

// The command line's word for a pattern: "nearest", "farthest", "alternate".
std::optional<ClosedPattern> closedPatternOfWord(const std::string& word);

// The circuits (0 to count - 1, in order from the pump) that close when the
// share (0 to 1) of count does, rounded to whole circuits, by the pattern;
// every second one means the 2nd, 4th, ..., then from the nearest on.
std::vector<std::size_t> closedShare(std::size_t count, double share, ClosedPattern pattern);
