#pragma once

#include <string>

// A circuit of a system under its branch's name and its own designation,
// "North / W-EG-a": unique across the system where a designation is
// unique in its branch. Its valve goes into the valve list under it, and
// its return section is named by it.
inline std::string fedDesignation(const std::string& branch, const std::string& circuit)
{
    return branch + " / " + circuit;
}
