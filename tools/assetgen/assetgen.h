// What the picture, sound, mission and score generators share: the registry and the canvas.
#pragma once

#include "canvas.h"
#include "generator.h"
