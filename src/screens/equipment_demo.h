// The equipment demo's caption, which outlives a run: until its first cue a run shows what the
// run before left (empty after start-up and after a run that reached its end).
#pragma once

#include <string>

extern std::string demo_caption;
