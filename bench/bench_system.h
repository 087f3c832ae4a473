#pragma once

#include "db/system_record.h"

// A system as a designer would lay it out, for the benchmarks: branches of
// circuits of the three kinds and flows from 0.05 to 0.44 l/s, every riser
// and main section a steel pipe sized for about 0.8 m/s, the foot devices
// in turn (none, fixed, variable, controller), every third branch reverse
// return.
HydronicSystem systemOf(int branches, int circuits);
