#pragma once

#include "db/product_db.h"
#include "db/project_row.h"

#include <string>
#include <vector>

// Hands sized valves to the valve list, each under its designation, by the
// list's one rule of adding (addToValveList): a valve without a
// designation, or with one the list holds already, is told and skipped; a
// database that refuses stops the hand-over with its reason. The report, a
// line each, ends with how many valves were added.
std::u16string handOverToValveList(ProductDb& db, int language, const std::vector<ProjectRow>& rows,
                                   std::vector<ProjectRow>& projects);
