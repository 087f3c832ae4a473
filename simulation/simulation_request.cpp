/*
 * Parses the simulation's text inputs: the pump curve points, the circuit names, and presettings
 * found on site, which it turns into valve values for the setup.
 */
#include "simulation/simulation_request.h"

#include "data/argument_text.h"
#include "data/number_text.h"

#include <array>
#include <sstream>

namespace {

// Every part is trimmed. getline yields no empty part after a trailing separator, so "a,b," gives
// two parts.
std::vector<std::string> splitOn(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(trimmedText(part));
    return parts;
}

std::optional<std::array<PumpPoint, 3>> pointsOf(const std::string& text)
{
    // Semicolons take precedence, so in "1,5:80; 2:70; 3:50" the commas stay inside the numbers.
    // Anything other than three parts fails.
    const std::vector<std::string> parts = splitOn(text, text.find(';') != std::string::npos ? ';' : ',');
    if (parts.size() != 3)
        return std::nullopt;
    std::array<PumpPoint, 3> points;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each part must be flow:head, split at its first colon, with both halves number text.
        const std::size_t colon = parts[i].find(':');
        if (colon == std::string::npos)
            return std::nullopt;
        const std::string flow = trimmedText(parts[i].substr(0, colon));
        const std::string head = trimmedText(parts[i].substr(colon + 1));
        if (!isNumberText(flow) || !isNumberText(head))
            return std::nullopt;
        points[i] = {parseCommaDecimal(flow), parseCommaDecimal(head)};
    }
    return points;
}

} // namespace

bool isThreePoints(const std::string& text)
{
    return pointsOf(text).has_value();
}

std::optional<PumpCurve> pumpCurveOfText(const std::string& text)
{
    const std::optional<std::array<PumpPoint, 3>> points = pointsOf(text);
    return points ? fitPumpCurve(*points) : std::nullopt;
}

NamedCircuits circuitsNamed(const std::string& names, const std::vector<std::string>& listed,
                            const std::vector<std::string>& own)
{
    NamedCircuits named;
    if (trimmedText(names).empty())
        return named;
    // A name matching several circuits adds each of them. The first name matching none ends the
    // search, and the circuits already found are kept.
    for (const std::string& name : splitOn(names, ',')) {
        bool found = false;
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == name || (i < own.size() && own[i] == name)) {
                named.circuits.push_back(i);
                found = true;
            }
        if (!found) {
            named.unknown = name;
            return named;
        }
    }
    return named;
}

std::optional<std::size_t> setFoundValues(const ValveFactsByCode& facts, const std::vector<InstalledValve>& valves,
                                          const std::map<std::size_t, float>& found, SimulationSetup& setup)
{
    for (const auto& [circuit, presetting] : found) {
        // A circuit beyond the valve list, or a valve code without facts, counts as off its curve.
        // Values set for earlier circuits stay in the setup.
        const auto fact = circuit < valves.size() ? facts.find(valves[circuit].technicalCode) : facts.end();
        const std::optional<float> value =
            fact == facts.end() ? std::nullopt : valueAtPresetting(fact->second, presetting);
        if (!value)
            return circuit;
        setup.valveValues[circuit] = *value;
    }
    return std::nullopt;
}
