// Explosions, their debris and glow, the explosion picture, the bomb's blast and clearing the field.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/particles.h"
#include "platform/agf_format.h"
#include "play/boss.h"
#include "play/explosion.h"
#include "shots_fixture.h"

using namespace shots_test;

using Explosions = Field;

namespace {

// Walks the tree in child order, which is creation order, so the first entry is the piece whose
// draws came first. The pointers are borrowed from the tree and end with FreeChildren.
std::vector<TPartikel*> Debris() {
  std::vector<TPartikel*> out;
  for (int i = 0; i < RootSprite->ChildCount(); ++i)
    if (auto* p = dynamic_cast<TPartikel*>(RootSprite->ChildAt(i))) out.push_back(p);
  return out;
}

// The particles oldest first.
std::vector<TParticle*> Particles() {
  // The list's head is the newest particle, so inserting at the front turns the order round.
  std::vector<TParticle*> out;
  for (TParticle* p = particles->head; p; p = p->next) out.insert(out.begin(), p);
  return out;
}

// The draws of one debris piece's constructor.
void SkipDebris(Replay& r) {
  // Two draws below 40 for the place and two below 8 for the drift, then one below 8 for the
  // phase. Both the ranges and the order must match the constructor, or every later expected value
  // shifts.
  for (int i = 0; i < 4; ++i) r.Below(i < 2 ? 40 : 8);
  r.Below(8);
}

}  // namespace

// The number of pieces is 3 * detail + kind + 1, so kind 2 at detail 1 throws 6. From
// explosion_normal up, a picture and the big sound are added.
TEST_F(Explosions, EachKindThrowsItsDebrisAndSound) {
  // With effects off no glow is added, so the particle count must stay the same at every detail.
  use3d = false;
  for (uint8_t d = 0; d <= 2; ++d) {
    for (int kind = explosion_tiny; kind <= explosion_huge; ++kind) {
      RootSprite->FreeChildren();
      host.audio.plays.clear();
      detail = d;
      spawn_kind = 24;
      const int particles_before = particles->Count();
      form().make_explosion(kind, 100.3L, 200.7L);
      const std::string what = "kind " + std::to_string(kind) + " detail " + std::to_string(d);
      EXPECT_EQ(Count<TPartikel>(), 3 * d + kind + 1) << what;
      EXPECT_EQ(Count<texplosion>(), kind >= explosion_normal ? 1 : 0) << what;
      EXPECT_EQ(Plays(kind >= explosion_normal ? wav_explosion_big : wav_explosion_small), 1) << what;
      EXPECT_EQ(host.audio.plays.size(), 1u);
      EXPECT_EQ(particles->Count(), particles_before) << what;
      // The explosion leaves its place, shifted by -38 and +25, in the spawn globals, from which
      // the debris constructor takes its position.
      EXPECT_EQ(spawn_x, 100.3L - 38);
      EXPECT_EQ(spawn_y, 200.7L + 25);
    }
  }
  // The explosion picture comes before the debris, and the sound is 200 below the effect volume.
  EXPECT_NE(dynamic_cast<texplosion*>(RootSprite->ChildAt(0)), nullptr);
  EXPECT_EQ(wave_list->Items[wav_explosion_big].Volume(), fx_volume * 200 - 2000 - 200);
}

TEST_F(Explosions, TheDebrisPictureFollowsWhatDied) {
  detail = 0;
  struct Case {
    int kind, spawn;
    int item;  // 0 without a draw, else the first of two items
  };
  // Several rows sit on either side of a change: 50 and 52 pick from items 4 and 5, while 51
  // between them picks from 2 and 3. The first three rows show that kinds below 3 use item 0
  // whatever the spawn kind, even 1, 7 or 51.
  const Case cases[] = {
      {0, 1, 0},  {1, 7, 0},  {2, 51, 0},                                              // small kinds
      {3, 1, 2},  {3, 6, 2},  {4, 8, 2},  {3, 10, 2}, {5, 18, 2}, {3, 23, 2}, {3, 51, 2}, {3, 87, 2}, {3, 90, 2},
      {4, 0, 4},  {3, 7, 4},  {3, 11, 4}, {3, 17, 4}, {5, 40, 4}, {3, 50, 4}, {3, 52, 4}, {3, 57, 4},
      {3, 59, 4}, {3, 62, 4}, {3, 80, 4}, {3, 86, 4},
      {3, 24, 0}, {3, 39, 0}, {3, 58, 0}, {3, 63, 0}, {5, 79, 0}, {3, 91, 0}, {3, -1, 0},
  };
  // The seed runs on across the rows, so each try gets a different but repeatable draw.
  uint32_t seed = 1;
  for (const Case& c : cases) {
    for (int n = 0; n < 4; ++n) {  // both pictures of a pair turn up
      RootSprite->FreeChildren();
      platform::RandSeed = seed++;
      Replay r;
      // The draw is taken only when there is a pair to choose from. An extra one would put the
      // replay out of step with the position checked below.
      const int item = c.item == 0 ? 0 : c.item + r.Below(2);
      spawn_kind = c.spawn;
      form().make_explosion(c.kind, 300, 300);
      const auto debris = Debris();
      ASSERT_EQ(debris.size(), size_t(c.kind + 1));
      for (TPartikel* p : debris) EXPECT_EQ(p->Image, &partikel_list->Items[item]) << c.kind << " " << c.spawn;
      // The picture is drawn once, before the first piece's position.
      EXPECT_EQ(debris[0]->X, 300 - 38 + 41 + r.Below(40)) << c.kind << " " << c.spawn;
    }
  }
}

// Each expectation takes the next number from the replay, so the checks must stay in the order of
// the constructor's draws: X, Y, vx, vy, phase.
TEST_F(Explosions, ADebrisPieceDrawsItsPlaceDriftAndPhaseInOrder) {
  spawn_x = 100.25L;
  spawn_y = 50.5L;
  platform::RandSeed = 4242;
  Replay r;
  auto p = platform::NewSprite<TPartikel>(RootSprite, uint8_t{3});
  EXPECT_EQ(p->X, 100.25 + 41 + r.Below(40));
  EXPECT_EQ(p->Y, 50.5 + 10 + r.Below(40));
  // Integer division cuts toward zero, so draws 0 to 7 give -1, -1, 0, 0, 0, 1, 1, 2.
  EXPECT_EQ(p->vx, (r.Below(8) - 3) / 2);
  EXPECT_EQ(p->vy, (r.Below(8) - 3) / 2);
  EXPECT_EQ(p->AnimPhase, r.Below(8));
  EXPECT_EQ(platform::RandSeed, r.seed());
  EXPECT_EQ(p->Image, &partikel_list->Items[3]);
  EXPECT_EQ(p->AnimLength, 16);
  EXPECT_EQ(p->AnimRate, 0.00002);
  EXPECT_FALSE(p->AnimRepeat);
  EXPECT_EQ(p->age, 0);
  EXPECT_EQ(p->Z(), 2);
  EXPECT_EQ(p->Width, 0);
  EXPECT_FALSE(p->PixelTest);
  // Every drift value of -1 to 2 turns up, truncated toward zero.
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 200; ++i) {
    auto q = platform::NewSprite<TPartikel>(RootSprite, uint8_t{0});
    ASSERT_GE(q->vx, -1);
    ASSERT_LE(q->vx, 2);
    // Shifts the drift of -1 to 2 to an index of 0 to 3; the two ASSERTs above keep it inside the
    // vector.
    seen[static_cast<size_t>(q->vx + 1)] += 1;
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST_F(Explosions, DebrisSlowsFallsFasterWithAgeAndDiesPastItsLastPicture) {
  spawn_x = 0;
  spawn_y = 0;
  auto p = platform::NewSprite<TPartikel>(RootSprite, uint8_t{0});
  p->X = 100;
  p->Y = 100;
  p->vx = 1;
  p->vy = 1;
  p->AnimPhase = 0;
  // The piece moves by twice its speed before it is slowed, so X goes to 102 while vx drops to
  // 0.98. The phase advances by 24000 * 0.00002 = 0.48.
  p->MoveSelf(kStep);
  EXPECT_EQ(p->X, 102);
  EXPECT_EQ(p->Y, 102);
  EXPECT_NEAR(p->vx, 0.98L, 1e-15L);
  EXPECT_NEAR(p->vy, 0.8L, 1e-15L);
  EXPECT_EQ(p->age, 1);
  EXPECT_NEAR(p->AnimPhase, 0.48, 1e-12);

  // Rising debris keeps its speed upwards; from its 16th tick it falls 1 more per tick.
  p->X = 100;
  p->Y = 300;
  p->vx = -1;
  p->vy = -1;
  p->age = 0;
  p->AnimPhase = 0;
  for (int tick = 1; tick <= 16; ++tick) p->MoveSelf(kStep);
  // The sideways speed loses 0.02 a tick after the move, so over 16 ticks the losses add up to
  // 0.02 * (0 + 1 + ... + 15) = 2.4 and X ends near 72.8.
  EXPECT_NEAR(p->X, 100 + 2 * (-16 + 0.02 * 120), 1e-9);
  EXPECT_EQ(p->Y, 300 - 32 + 1);
  EXPECT_NEAR(p->vy, -1, 0);
  // After 31 ticks the phase is 14.88, still within the last picture, number 15 of the 16.
  for (int tick = 17; tick <= 31; ++tick) {
    p->MoveSelf(kStep);
    ASSERT_FALSE(p->IsDead()) << tick;
  }
  p->MoveSelf(kStep);  // phase 32 x 0.48 = 15.36
  EXPECT_TRUE(p->IsDead());

  auto low = platform::NewSprite<TPartikel>(RootSprite, uint8_t{0});
  low->AnimPhase = 0;
  low->Y = 599;
  low->vx = 0;
  low->vy = 0;
  // At age 14 this tick brings no fall yet. The next one lowers Y from 599 to 600, which is still
  // alive, and from 599.5 the fall to 600.5 kills it.
  low->age = 14;
  low->MoveSelf(kStep);
  EXPECT_FALSE(low->IsDead());
  EXPECT_EQ(low->Y, 599);
  low->MoveSelf(kStep);  // age 15: one pixel of fall
  EXPECT_FALSE(low->IsDead());
  low->Y = 599.5;
  low->MoveSelf(kStep);
  EXPECT_TRUE(low->IsDead());
}

// The picture starts 42 right of and 47 below the explosion's point: 100 - 38 + 80 = 142 and 200 +
// 25 + 22 = 247. It then sinks 1 per tick.
TEST_F(Explosions, TheExplosionPictureSinksAndDiesOnItsTwentyFifthTick) {
  detail = 0;
  form().make_explosion(explosion_normal, 100, 200);
  texplosion* e = nullptr;
  for (int i = 0; i < RootSprite->ChildCount(); ++i)
    if (!e) e = dynamic_cast<texplosion*>(RootSprite->ChildAt(i));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->X, 142);
  EXPECT_EQ(e->Y, 247);
  EXPECT_EQ(e->Image, &explosion_list->Items[0]);
  EXPECT_EQ(e->AnimLength, 8);
  EXPECT_EQ(e->AnimRate, 0.00001);
  EXPECT_EQ(e->Width, 0);
  EXPECT_EQ(e->Height, 0);
  EXPECT_EQ(e->Z(), 0);
  for (int tick = 1; tick <= 24; ++tick) {
    e->MoveSelf(kStep);
    ASSERT_FALSE(e->IsDead()) << tick;
  }
  EXPECT_EQ(e->Y, 247 + 24);
  // A step of 24000 at a rate of 0.00001 is worth 0.24 pictures, so 25 ticks come to about 6,
  // short of the 8 in AnimLength. The pointer stays valid because no dead pass runs here.
  e->MoveSelf(kStep);
  EXPECT_TRUE(e->IsDead());
}

// The test goes by the sprite's X and Y and not by the picture's area: at X -1 nothing is drawn,
// though a picture reaching to the right could still touch the screen.
TEST_F(Explosions, AnExplosionPictureIsDrawnOnlyWhileItsPointIsOnScreen) {
  auto& surface = form().DXDraw.Surface();
  const auto drawn_at = [&](double x, double y) {
    RootSprite->FreeChildren();
    spawn_x = 0;
    spawn_y = 0;
    auto e = platform::NewSprite<texplosion>(RootSprite);
    e->X = x;
    e->Y = y;
    e->AnimPhase = 2;
    // The surface is blanked first, so a pixel other than 0 can only come from this drawing pass.
    surface.FillSurface(0);
    RootSprite->Engine()->DrawSprites();
    for (int i = 0; i < 800 * 600; ++i)
      if (surface.Pixels()[i] != 0) return true;
    return false;
  };
  EXPECT_TRUE(drawn_at(400, 300));
  EXPECT_TRUE(drawn_at(799, 300));
  EXPECT_FALSE(drawn_at(800, 300));
  EXPECT_FALSE(drawn_at(400, 600));
  EXPECT_FALSE(drawn_at(-1, 300));
}

// Effects on, with textures of known sizes in the slots that lead a burst.
class GlowBurst : public Field {
 protected:
  void SetUp() override {
    Field::SetUp();
    use3d = true;
    Texture(particle_smoke, 40);
    Texture(particle_glow128, 128);
    Texture(particle_glow256, 256);
    // The two calls together empty the list, so the counts in these tests start without leftover
    // particles.
    particles->expire_all();
    particles->update_all();
  }

  // Writes a plain grey one-pattern texture to a file and loads it into the slot. The size is what
  // matters, because half the pattern width enters the particle positions.
  void Texture(uint8_t slot, uint32_t size) {
    platform::agf::TextureData tex;
    tex.pattern_size = size;
    tex.pattern_count = 1;
    tex.rgb.assign(size_t(size) * size * 3, 0x80);
    const auto bytes = platform::agf::Encode(tex);
    const std::filesystem::path file = dir / ("slot" + std::to_string(slot) + ".agf");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadAgf opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    agf_images[slot] = std::make_unique<platform::TAGFImage>();
    ASSERT_EQ(agf_images[slot]->LoadAgf(file.string()), 0);
  }
};

TEST_F(GlowBurst, OnlyWithDetailAndEffectsEachKindAddsItsGlow) {
  for (uint8_t d = 0; d <= 2; ++d) {
    for (int kind = explosion_tiny; kind <= explosion_huge; ++kind) {
      detail = d;
      const int before = particles->Count();
      form().make_explosion(kind, 300, 300);
      // One leading glow plus kind + detail more, so kind 3 at detail 2 adds 6. The tiny kind adds
      // 2 at either detail, and detail 0 adds none.
      const int c = kind == explosion_tiny ? 1 : kind + d;
      EXPECT_EQ(particles->Count() - before, d > 0 ? c + 1 : 0) << kind << " " << int(d);
    }
  }
  use3d = false;
  detail = 2;
  const int before = particles->Count();
  form().make_explosion(explosion_huge, 300, 300);
  EXPECT_EQ(particles->Count(), before);
}

TEST_F(GlowBurst, TheBurstIsLedByItsKindsGlowAndDrawsInOrder) {
  struct Case {
    int kind;
    uint8_t lead;
  };
  const Case cases[] = {{explosion_small, particle_smoke}, {explosion_big, particle_glow128},
                        {explosion_huge, particle_glow256}};
  detail = 1;
  spawn_kind = 24;  // debris without a picture draw
  for (const Case& c : cases) {
    particles->expire_all();
    particles->update_all();
    ASSERT_EQ(particles->Count(), 0);
    // Half the lead texture's width, 20, 64 or 128, is taken off both coordinates for the whole
    // burst, also for the particles that show other textures.
    const int w = agf_images[c.lead]->PatternWidth() / 2;
    platform::RandSeed = 31337u + c.kind;
    Replay r;
    const int debris = 3 + c.kind + 1;
    // The debris is made before the glow, so its draws must be skipped first: 5 pieces for
    // explosion_small at detail 1, with 5 draws each.
    for (int i = 0; i < debris; ++i) SkipDebris(r);
    form().make_explosion(c.kind, 300.5L, 200.25L);
    const auto burst = Particles();
    ASSERT_EQ(burst.size(), size_t(c.kind + 1 + 1));
    for (size_t i = 0; i < burst.size(); ++i) {
      // The leading particle's kind is fixed and costs no draw; those after it draw theirs before
      // their place.
      const uint8_t kind = i == 0 ? c.lead : static_cast<uint8_t>(r.Below(5));
      const int dx = r.Below(20), dy = r.Below(20);
      // Cut toward zero, the draws 0 to 3 give a vx of 0, 0, 0, 1, so the glow does not drift
      // left.
      const int vx = (r.Below(4) - 1) / 2, vy = r.Below(3);
      r.Below(5);  // the particle's own age
      EXPECT_EQ(burst[i]->kind, kind) << i;
      EXPECT_EQ(burst[i]->x, 300.5L - w + dx) << i;
      EXPECT_EQ(burst[i]->y, 200.25L - w + dy) << i;
      EXPECT_EQ(burst[i]->vx, vx) << i;
      EXPECT_EQ(burst[i]->vy, vy) << i;
    }
    EXPECT_EQ(platform::RandSeed, r.seed());
  }
}

using Nuke = Field;

// The blast takes 22 energy, so 22 dies and 23 survives with 1. A kill pays a fifth of its score
// value, 6 + 5 = 11, as credit and five times that as score. The shot in the field is left alone.
TEST_F(Nuke, TheBlastPaysTheSumOfItsKillsToTheBombsOwner) {
  difficulty = 1;  // plays no part in the blast's reward
  detail = 0;
  auto a = Enemy(7, 300, 100);   // score value 30
  auto b = Enemy(40, 100, 300);  // score value 25
  auto survivor = Enemy(7, 500, 100);
  a->energy = 22;
  b->energy = 5;
  survivor->energy = 23;
  auto shot = Shot(shot_level0, 300, 300, 1, 0, -5);
  player2.credit = 100;
  player2.score = 1000;
  form().nuke(2);
  EXPECT_TRUE(a->IsDead());
  EXPECT_TRUE(b->IsDead());
  EXPECT_EQ(survivor->energy, 1);
  EXPECT_FALSE(survivor->IsDead());
  EXPECT_EQ(shot->life, 48);
  EXPECT_FALSE(shot->IsDead());
  const int total = 30 / 5 + 25 / 5;
  EXPECT_EQ(gain_amount2, total);
  EXPECT_EQ(gain_time2, 40);
  EXPECT_EQ(player2.credit, 100 + total);
  EXPECT_EQ(player2.score, 1000 + 5 * total);
  EXPECT_EQ(player1.credit, 0);
  EXPECT_EQ(gain_time1, 0);

  // The enemies destroyed a moment ago are still in the tree: they die and count again.
  form().nuke(1);
  // No dead pass ran in between, so the sum is 11 for the two dead enemies and 6 for the survivor,
  // 17 in all.
  EXPECT_EQ(gain_amount1, total + 30 / 5);  // the survivor goes too
  EXPECT_EQ(player1.score, 5 * (total + 6));
  // Any owner but 1 is player 2; the gain shows even when the blast caught nothing.
  RootSprite->FreeChildren();
  // Cleared first, so that the 40 below must come from this call and not from the first blast.
  gain_time2 = 0;
  form().nuke(0);
  EXPECT_EQ(gain_time2, 40);
  EXPECT_EQ(gain_amount2, 0);
}

// The enemy above the screen loses the same 22 energy but makes no explosion, hence one sound and
// two pieces.
TEST_F(Nuke, OnlyEnemiesOnScreenExplode) {
  detail = 0;
  auto on = Enemy(7, 300, 100);
  auto above = Enemy(7, 300, -400);
  on->energy = 50;
  above->energy = 50;
  host.audio.plays.clear();
  form().nuke(1);
  EXPECT_EQ(on->energy, 28);
  EXPECT_EQ(above->energy, 28);
  EXPECT_EQ(Plays(wav_explosion_small), 1);
  EXPECT_EQ(Count<TPartikel>(), 2);  // explosion_small at detail 0
}

TEST_F(Nuke, TheBossLosesTwentyFiveUnderFourMediumBlasts) {
  detail = 0;
  auto boss = platform::NewSprite<tboss>(RootSprite, boss_space);
  boss->X = 340;
  boss->Y = 50;
  boss->energy = 100;
  platform::RandSeed = 2024;
  Replay r;
  // Declared outside the loop because the spawn_y check needs the draw of the fourth blast, the
  // last to write the globals.
  int dy = 0;
  for (int j = 1; j <= 4; ++j) {
    // The height is drawn before that blast's debris, so the two kinds of draw alternate four
    // times.
    dy = r.Below(80);
    for (int i = 0; i < 3; ++i) SkipDebris(r);  // explosion_medium at detail 0
  }
  host.audio.plays.clear();
  form().nuke(1);
  EXPECT_EQ(boss->energy, 75);
  EXPECT_EQ(Plays(wav_explosion_small), 4);
  EXPECT_EQ(Count<TPartikel>(), 4 * 3);
  EXPECT_EQ(spawn_x, 340 + 64 - 38);
  EXPECT_EQ(spawn_y, 50 + dy + 25);
  EXPECT_EQ(platform::RandSeed, r.seed());
  EXPECT_EQ(gain_amount1, 0);  // the boss pays nothing here

  boss->energy = 10;
  form().nuke(1);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_EQ(player1.credit, 0);
}

// Clearing marks the sprites and leaves them in the tree, so pointers to them stay valid until the
// dead pass removes them.
TEST_F(Explosions, ClearSpriteengineMarksEverySpriteForTheNextDeadPass) {
  Shot(shot_level0, 100, 100, 1, 0, -5);
  Enemy(7, 300, 100);
  form().make_explosion(explosion_normal, 200, 200);
  const int n = RootSprite->ChildCount();
  // More than the shot, the enemy and the explosion picture, so debris is known to be among the
  // sprites being cleared.
  ASSERT_GT(n, 3);
  form().clear_spriteengine();
  EXPECT_EQ(RootSprite->ChildCount(), n);
  for (int i = 0; i < n; ++i) EXPECT_TRUE(RootSprite->ChildAt(i)->IsDead()) << i;
  EXPECT_EQ(RootSprite->Engine()->DeadCount(), n);
  RootSprite->Engine()->FreeDeadSprites();
  EXPECT_EQ(RootSprite->ChildCount(), 0);
}
