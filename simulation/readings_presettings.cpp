/*
 * Finds presettings read on site for named circuits, by matching each designation to project rows
 * and taking the latest reading of each matched valve.
 */
#include "simulation/readings_presettings.h"

#include "data/argument_text.h"
#include "data/number_text.h"
#include "db/valve_readings.h"

std::map<std::size_t, float> presettingsFromReadings(const std::vector<ProjectRow>& projects,
                                                     const std::vector<MeasurementRow>& readings,
                                                     const std::vector<std::string>& designations)
{
    const ValveReadings byValve(readings);
    std::map<std::size_t, float> found;
    for (std::size_t i = 0; i < designations.size(); ++i)
        for (const ProjectRow& project : projects) {
            if (project.riferimento != designations[i])
                continue;
            const MeasurementRow* latest = byValve.latest(project.posizione, project.riferimento);
            if (latest && isNumberText(latest->setting))
                found[i] = parseCommaDecimal(latest->setting);
        }
    return found;
}
