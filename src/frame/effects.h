// The 3-D effects: the additive effect device and the 46 texture slots, indexed by particle kind.
#pragma once

#include <array>
#include <memory>

#include "platform/power_graph.h"

class TParticleEngine;

constexpr int kTextureSlots = 46;

// nil until the first display initialisation with effects on.
extern platform::TPowerGraph* power_graph;
// One texture per particle kind; slots 8..11 stay empty. An empty slot draws nothing.
extern std::array<std::unique_ptr<platform::TAGFImage>, kTextureSlots> agf_images;
extern TParticleEngine* particles;

// The texture file of a particle kind ("grafik\..."), or nullptr for a kind without one.
const char* TextureFileOf(int kind);

// Draws texture `kind` additively at (x, y); nothing without the device or the texture.
void RenderParticle(int kind, int x, int y, int pattern);
