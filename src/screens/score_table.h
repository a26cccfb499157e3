// The display form of the high-score table's names, shared by the file, the insertion rule and
// the score screen.
#pragma once

#include <array>
#include <string>

// For each entry of score_table its name up to the first character 0, at most 20 characters.
extern std::array<std::string, 20> score_names;

// Rebuilds score_names from score_table.
void rebuild_score_names();
