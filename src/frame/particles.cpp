/*
 * Keeps the live particles in a singly linked list that owns its nodes. New particles enter at the
 * head through emit, update_all moves them and frees those whose update returns false, and
 * draw_all renders what is left. The kind number decides how a particle moves, ages and ends.
 */
#include "frame/particles.h"

#include <cmath>

#include "frame/effects.h"
#include "platform/coordinates.h"
#include "platform/random.h"

using platform::RandomBelow;

TParticleEngine::~TParticleEngine() {
  while (head) {
    TParticle* p = head;
    head = p->next;
    delete p;
  }
}

void TParticleEngine::emit(uint8_t kind, long double x, long double y, long double vx, long double vy) {
  auto* p = new TParticle{x, y, vx, vy, kind, 0, head};
  p->age = RandomBelow(5);  // drawn for every kind
  if (kind > 38) p->age = 0;
  head = p;
}

// Meets every end test at once: age 200 fails the limits of 30 and 32, and y 600 fails the y < 600
// test of kinds 12 to 38.
void TParticleEngine::expire_all() {
  for (TParticle* p = head; p; p = p->next) {
    p->age = 200;
    p->y = 600;
  }
}

void TParticleEngine::update_all() {
  // link addresses the pointer that leads to the current particle, so removing the head needs no
  // special case.
  TParticle** link = &head;
  while (*link) {
    TParticle* p = *link;
    if (p->update()) {
      link = &p->next;
    } else {
      *link = p->next;
      delete p;
    }
  }
}

void TParticleEngine::draw_all() const {
  for (const TParticle* p = head; p; p = p->next) p->draw();
}

int TParticleEngine::Count() const {
  int n = 0;
  for (const TParticle* p = head; p; p = p->next) ++n;
  return n;
}

bool TParticle::update() {
  bool alive = true;
  int32_t r = RandomBelow(2);
  // r is 0 or 1, so the particle either stays or jumps by twice vx, averaging vx per update.
  x = x + r * 2 * vx;
  if (kind <= 11) {
    r = RandomBelow(2);
    y = y + r * 2 * vy;
    if (vy > 0.1L) vy = vy - 0.1L;
    y = y + age / 30;
    alive = age < 30;
  } else {
    alive = y < 600;
    y = y + vy + 2;
  }
  if (kind >= 39) {
    if (vx > 0) vx = vx - 0.2L;
    else if (vx < 0) vx = vx + 0.2L;
    if (vy < 0) vy = vy + 0.4L;
    age = age + 1;
    alive = age < 32;
  }
  if (kind <= 38) {
    if (vx > 0) vx = vx - 0.01L;
    else if (vx < 0) vx = vx + 0.01L;
    age = age + RandomBelow(2);
  }
  return alive;
}

void TParticle::draw() const {
  const int pattern = (kind <= 11 || kind >= 39) ? age : 0;
  // Positions to the nearest integer, halves to even.
  RenderParticle(kind, platform::RoundCoordinate(x), platform::RoundCoordinate(y), pattern);
}
