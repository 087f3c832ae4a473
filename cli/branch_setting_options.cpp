/*
 * Declares the branch's limit options and turns their texts into HydraulicLimits. Each number is
 * parsed in its own range and then cross-checked against the others, and the pipe series word is
 * mapped to its series. The options write into a BranchSettingTexts object, which
 * checkedBranchSettings reads after parsing.
 */
#include "cli/branch_setting_options.h"

#include "branch/pipe_series.h"
#include "branch/water_properties.h"
#include "data/argument_text.h"
#include "data/ranged_number.h"

// Each option points into texts, which must outlive the command-line parse. The defaults quoted in
// the help match the initial texts of BranchSettingTexts.
std::vector<CommandOption> branchSettingOptions(BranchSettingTexts& texts)
{
    return {
        {"--min-dp", &texts.minimumStaticDp, "Minimum pressure drop of a static valve, kPa (3)"},
        {"--noise-limit", &texts.noiseLimit, "Pressure drop above which a static valve may whistle, kPa (25)"},
        {"--fluid-temperature", &texts.fluidTemperature, "Fluid temperature for the pipe sections, C, 0 to 100 (60)"},
        {"--velocity-limit", &texts.velocityLimit, "Velocity in a pipe section above which it warns, m/s (1)"},
        {"--authority-limit", &texts.authorityLimit, "Control valve authority below which it warns (0,25)"},
        {"--control-valve-max-dp", &texts.controlValveMaxDp,
         "Pressure drop of a control valve above which it warns, kPa (20)"},
        {"--gradient-limit", &texts.gradientLimit,
         "Pressure gradient of a pipe section above which it warns, Pa/m (150)"},
        {"--pipe-series", &texts.pipeSeries,
         "Series the pipe sections' sizes are suggested from: none, steel, copper or multilayer (none)"},
    };
}

// The branch's settings from their option texts, each in its range.
std::string checkedBranchSettings(const BranchSettingTexts& args, BranchSettings& settings)
{
    // The name is copied as typed, without trimming.
    settings.name = args.name;
    HydraulicLimits& limits = settings.limits;
    // Each row binds the option's text and the limit it fills by reference, so the loop writes
    // straight into settings.limits.
    const struct {
        const char* option;
        const std::string& text;
        NumberRange range;
        float& value;
    } numbers[] = {
        {"--min-dp", args.minimumStaticDp, NumberRange::Positive, limits.minimumStaticDp},
        {"--noise-limit", args.noiseLimit, NumberRange::Positive, limits.noiseLimit},
        {"--fluid-temperature", args.fluidTemperature, NumberRange::Any, limits.fluidTemperature},
        {"--velocity-limit", args.velocityLimit, NumberRange::Positive, limits.velocityLimit},
        {"--authority-limit", args.authorityLimit, NumberRange::Positive, limits.authorityLimit},
        {"--control-valve-max-dp", args.controlValveMaxDp, NumberRange::Positive, limits.controlValveMaxDp},
        {"--gradient-limit", args.gradientLimit, NumberRange::Positive, limits.gradientLimit},
    };
    // The first failure is returned. Limits parsed before it are already written; those after it
    // keep their old values.
    for (const auto& number : numbers)
        if (std::string error = rangedNumber(number.option, trimmedText(number.text), number.range, number.value);
            !error.empty())
            return error;
    // This is checked only after every number has parsed. For example, with --min-dp 30 and the
    // default --noise-limit 25, no static valve could stay below its noise limit.
    if (limits.minimumStaticDp > limits.noiseLimit)
        return "--min-dp " + args.minimumStaticDp + " is above --noise-limit " + args.noiseLimit +
               ": every static valve would whistle";
    // The temperature is parsed with no range and is bounded here by whether waterAt has
    // properties for it.
    if (!waterAt(limits.fluidTemperature))
        return "--fluid-temperature '" + args.fluidTemperature +
               "' is outside 0 to 100 C, the range of the fluid tables";
    // The authority is already positive from its range, so this leaves it strictly between 0 and
    // 1.
    if (limits.authorityLimit >= 1.0f)
        return "--authority-limit '" + args.authorityLimit + "' must be below 1";
    // The text is trimmed but matched exactly, so "Steel" is refused; the message quotes the text
    // as it was typed.
    const std::optional<PipeSeries> series = pipeSeriesOfWord(trimmedText(args.pipeSeries));
    if (!series)
        return "--pipe-series '" + args.pipeSeries + "' is not none, steel, copper or multilayer";
    limits.pipeSeries = *series;
    return {};
}


