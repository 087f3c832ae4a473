#pragma once

#include "simulation/fitter_settings.h"
#include "simulation/pump_curve.h"
#include "simulation/simulation.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the command line and the simulation window read the same way.

// Three points Q:H of a pump's curve (l/s and kPa), apart by semicolons
// where there are any (the numbers may then have decimal commas), else by
// commas; the curve through them, or none where the text is not three
// points or no pump gives them.
std::optional<PumpCurve> pumpCurveOfText(const std::string& text);
// Whether the text is three points Q:H at all.
bool isThreePoints(const std::string& text);

// The circuits a list of names apart by commas names: each name the
// circuit's designation as listed, or its own (a system's circuit without
// its branch). The first name of no circuit, where there is one.
struct NamedCircuits {
    std::vector<std::size_t> circuits;
    std::optional<std::string> unknown;
};
NamedCircuits circuitsNamed(const std::string& names, const std::vector<std::string>& listed,
                            const std::vector<std::string>& own);

// The presettings found set on their valves as the Kv or flow they give;
// the first circuit whose presetting lies off its valve's curve, where one
// does.
std::optional<std::size_t> setFoundValues(const ValveFactsByCode& facts, const std::vector<InstalledValve>& valves,
                                          const std::map<std::size_t, float>& found, SimulationSetup& setup);
