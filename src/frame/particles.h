// The particle engine of the 3-D effects: smoke, glows, weather and sparks, each an additive
// texture of its kind that moves and ages once per frame drawn with effects.
#pragma once

#include <cstdint>

// TParticleKind: the kind is the texture slot in agf_images.
enum : uint8_t {
  particle_smoke = 0,
  particle_glow64 = 1,   // 1..5
  particle_glow128 = 6,
  particle_glow256 = 7,
  particle_cloud = 12,   // 12..19
  particle_space = 20,   // 20..27
  particle_lava = 28,    // 28..35
  particle_shield = 36,  // 36..38
  particle_spark = 39,   // 39..45
};

struct TParticle {
  long double x, y;
  long double vx, vy;
  uint8_t kind;
  int32_t age;
  TParticle* next;

  // One update step; returns whether the particle lives on.
  bool update();
  void draw() const;
};

class TParticleEngine {
 public:
  TParticleEngine() = default;
  ~TParticleEngine();
  TParticleEngine(const TParticleEngine&) = delete;
  TParticleEngine& operator=(const TParticleEngine&) = delete;

  // Adds a particle at the head of the list.
  void emit(uint8_t kind, long double x, long double y, long double vx, long double vy);
  // Every particle expires at the next update.
  void expire_all();
  // One step of every particle, newest first; expired ones are unlinked and freed at once.
  void update_all();
  void draw_all() const;

  TParticle* head = nullptr;
  int Count() const;
};
