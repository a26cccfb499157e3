#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/headless_host.h"
#include "platform/sprite_engine.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

// A sprite that logs what the engine does to it.
class Probe : public TImageSprite {
 public:
  Probe(TSprite* parent, std::string name, double x = 0, double y = 0, int w = 10, int h = 10)
      : TImageSprite(parent), name(std::move(name)) {
    X = x;
    Y = y;
    Width = w;
    Height = h;
  }
  ~Probe() override { g_log.push_back("free " + name); }
  void MoveSelf(int steps) override {
    TImageSprite::MoveSelf(steps);
    g_log.push_back("move " + name);
    if (on_move) on_move(this);
  }
  void DrawSelf() override { g_log.push_back("draw " + name); }
  void CollideWith(TSprite* other, bool& done) override {
    g_log.push_back("hit " + static_cast<Probe*>(other)->name);
    if (on_hit) on_hit(this, other, done);
  }
  bool OverlapsWith(TSprite* other) override { return refuse ? false : TImageSprite::OverlapsWith(other); }
  std::string name;
  bool refuse = false;
  std::function<void(Probe*)> on_move;
  std::function<void(Probe*, TSprite*, bool&)> on_hit;
};

class Engine : public ::testing::Test {
 protected:
  THeadlessHost host;
  TDXDraw draw;
  TSpriteEngine engine{&draw};
  void SetUp() override {
    SetCurrentHost(&host);
    draw.InitializeDisplay();
    g_log.clear();
  }
  void TearDown() override {
    engine.FreeChildren();
    SetCurrentHost(nullptr);
  }
  std::shared_ptr<Probe> Make(const std::string& name, double x = 0, double y = 0, int w = 10, int h = 10) {
    return NewSprite<Probe>(&engine, name, x, y, w, h);
  }
  std::vector<std::string> Take() {
    auto l = g_log;
    g_log.clear();
    return l;
  }
  using Log = std::vector<std::string>;
};

}  // namespace

TEST_F(Engine, CreationOrderAndZOrder) {
  auto a = Make("a", 100, 100), b = Make("b", 100, 100), c = Make("c", 100, 100), d = Make("d", 100, 100);
  ASSERT_EQ(engine.ChildCount(), 4);
  EXPECT_EQ(engine.ChildAt(2), c.get());
  b->ChangeZ(2);
  c->ChangeZ(2);  // equal Z: the later inserted is drawn first, beneath
  d->ChangeZ(1);
  engine.DrawSprites();
  EXPECT_EQ(Take(), (Log{"draw a", "draw d", "draw c", "draw b"}));
  a->ChangeZ(0);  // re-inserted before the first sibling with Z >= 0
  auto e = Make("e", 100, 100);  // a new sprite joins at Z 0, beneath the others of Z 0
  engine.DrawSprites();
  EXPECT_EQ(Take(), (Log{"draw e", "draw a", "draw d", "draw c", "draw b"}));
}

TEST_F(Engine, DrawsOnlyBoxesThatMeetTheScreenAndOnlyWhileInitialised) {
  auto in = Make("in", 10, 10), left = Make("left", -10, 10), corner = Make("corner", 795, 595);
  auto point_in = Make("point_in", 400, 300, 0, 0), point_edge = Make("point_edge", 0, 300, 0, 0);
  engine.DrawSprites();
  // All at Z 0, so the latest created is drawn first.
  EXPECT_EQ(Take(), (Log{"draw point_in", "draw corner", "draw in"}));
  draw.FinalizeDisplay();
  engine.DrawSprites();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Engine, MoveSpritesMovesEveryoneInCreationOrderNewcomersNextTime) {
  auto a = Make("a"), b = Make("b");
  b->MarkDead();
  std::shared_ptr<Probe> born;
  a->on_move = [&](Probe*) {
    if (!born) born = Make("born");
  };
  engine.MoveSprites(1);
  EXPECT_EQ(Take(), (Log{"move a", "move b"}));
  engine.MoveSprites(1);
  EXPECT_EQ(Take(), (Log{"move a", "move b", "move born"}));
}

// A move that frees sprites (a dead pass or FreeChildren run from inside it) leaves the freed
// ones unmoved, though the pass had listed them when it began.
TEST_F(Engine, SpritesFreedDuringTheMovePassDoNotMove) {
  const auto moves = [&] {
    Log m;
    for (const std::string& line : Take())
      if (line.rfind("move ", 0) == 0) m.push_back(line);
    return m;
  };
  auto a = Make("a"), b = Make("b");
  Probe* c = Make("c").get();
  Probe* d = Make("d").get();
  b->on_move = [&](Probe*) {
    c->MarkDead();
    d->MarkDead();
    engine.FreeDeadSprites();
  };
  engine.MoveSprites(1);
  EXPECT_EQ(moves(), (Log{"move a", "move b"}));
  ASSERT_EQ(engine.ChildCount(), 2);
  Make("e");
  Make("f");
  b->on_move = [&](Probe*) { engine.FreeChildren(); };
  engine.MoveSprites(1);
  EXPECT_EQ(moves(), (Log{"move a", "move b"}));
  EXPECT_EQ(engine.ChildCount(), 0);
}

TEST_F(Engine, DeadPassFreesLastQueuedFirstAndHeldReferencesStayReadable) {
  auto a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d"), e = Make("e");
  c->MarkDead();
  a->MarkDead();
  a->MarkDead();  // queued once
  e->MarkDead();
  d->MarkDead();
  EXPECT_TRUE(a->IsDead());
  EXPECT_EQ(engine.DeadCount(), 4);
  a->X = 42;
  const std::weak_ptr<Probe> wc = c;
  c.reset();
  d.reset();
  e.reset();
  engine.FreeDeadSprites();
  EXPECT_EQ(Take(), (Log{"free d", "free e", "free c"})) << "a is still held by the test";
  ASSERT_EQ(engine.ChildCount(), 1);
  EXPECT_EQ(engine.ChildAt(0), b.get());
  EXPECT_TRUE(wc.expired());
  EXPECT_EQ(a->X, 42) << "a freed sprite's last state stays readable";
  a.reset();
  EXPECT_EQ(Take(), (Log{"free a"}));
}

TEST_F(Engine, FreeChildrenFreesLastCreatedFirstAndEmptiesTheDeadQueue) {
  Make("a");
  Make("b")->MarkDead();
  Make("c");
  engine.FreeChildren();
  EXPECT_EQ(Take(), (Log{"free c", "free b", "free a"}));
  EXPECT_EQ(engine.DeadCount(), 0);
  engine.FreeDeadSprites();  // nothing left to free twice
  EXPECT_EQ(engine.ChildCount(), 0);
}

TEST_F(Engine, ASpriteFreedWhileQueuedLeavesTheQueueAndTheOthersStay) {
  // A child of a sprite is freed with its parent's children, while sprites queued around it stay.
  auto a = Make("a"), parent = Make("parent"), d = Make("d");
  NewSprite<Probe>(parent.get(), "child")->MarkDead();
  a->MarkDead();
  d->MarkDead();
  a.reset();
  d.reset();
  ASSERT_EQ(engine.DeadCount(), 3);
  parent->FreeChildren();
  EXPECT_EQ(Take(), (Log{"free child"}));
  EXPECT_EQ(engine.DeadCount(), 2);
  engine.FreeDeadSprites();
  EXPECT_EQ(Take(), (Log{"free d", "free a"}));
  EXPECT_EQ(engine.DeadCount(), 0);
}

TEST_F(Engine, CollisionScan) {
  auto me = Make("me", 100, 100, 20, 20);
  auto hit = Make("hit", 110, 110);
  auto touching = Make("touching", 120, 100);  // starts where mine ends: no overlap
  auto corner_in = Make("corner_in", 119.9, 119.9, 0, 0);
  auto corner_edge = Make("corner_edge", 100, 110, 0, 0);
  auto refusing = Make("refusing", 105, 105);
  refusing->refuse = true;
  auto dead = Make("dead", 101, 101);
  dead->MarkDead();
  me->on_hit = [&](Probe*, TSprite*, bool& done) {
    done = true;  // does not end the scan
    Make("late", 105, 105);
  };
  me->CheckCollisions();
  EXPECT_EQ(Take(), (Log{"hit hit", "hit corner_in", "hit dead"}));
  // A sprite marked dead before its scan starts reacts to nothing.
  me->MarkDead();
  me->CheckCollisions();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Engine, AHandlerThatFreesSpritesEndsTheScanWithoutTouchingThem) {
  auto me = Make("me", 100, 100, 20, 20);
  Make("first", 105, 105);
  Make("second", 106, 106);  // only the engine holds it: freed for real by the handler
  me->on_hit = [&](Probe*, TSprite*, bool&) { engine.FreeChildren(); };
  me->CheckCollisions();
  const Log log = Take();
  EXPECT_EQ(log.front(), "hit first");
  EXPECT_EQ(std::count(log.begin(), log.end(), "hit second"), 0);
  EXPECT_EQ(engine.ChildCount(), 0);
}

TEST_F(Engine, PixelTestComparesTheCurrentPatternsCentredInTheirBoxes) {
  // A 4 x 4 picture with two cells: cell 0 has only its left column drawn, cell 1 only its right.
  std::vector<uint16_t> px(8 * 4, 0);
  for (int y = 0; y < 4; ++y) {
    px[size_t(y) * 8 + 0] = 1;
    px[size_t(y) * 8 + 7] = 1;
  }
  TPictureCollectionItem item(8, 4, 4, 4, true, 0, px);
  auto a = Make("a", 0, 0, 4, 4), b = Make("b", 3, 0, 4, 4);
  a->Image = b->Image = &item;
  a->PixelTest = true;
  a->CheckCollisions();
  EXPECT_TRUE(Take().empty()) << "a's column 0 never meets b's column 0 at x 3";
  a->AnimFirst = 1;  // a's right column (x 3) now meets b's left column (x 3)
  a->CheckCollisions();
  EXPECT_EQ(Take(), (Log{"hit b"}));
  // The box of b is wider than its picture: the picture is centred, moving its column to x 5.
  b->Width = 8;
  a->CheckCollisions();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Engine, AnimationStep) {
  struct Case {
    double phase, rate;
    int length, steps;
    bool repeat;
    double want_phase, want_rate;
  };
  const Case cases[] = {
      {0, 0.00001, 8, 24000, false, 0.24, 0.00001},
      {7.9, 0.5, 8, 1, false, 7, 0},         // runs past the end: stays on the last cell
      {7.5, 0.5, 8, 1, false, 7, 0},         // lands exactly on the end: the last cell too
      {7.5, 1.0, 8, 1, true, 0.5, 1.0},      // wraps
      {0.2, -0.5, 8, 1, true, 0, 0},         // below 0
      {0, 0, 0, 24000, false, 0, 0},         // no animation
  };
  for (const Case& c : cases) {
    auto s = Make("s");
    s->AnimPhase = c.phase;
    s->AnimRate = c.rate;
    s->AnimLength = c.length;
    s->AnimRepeat = c.repeat;
    s->TImageSprite::MoveSelf(c.steps);
    EXPECT_NEAR(s->AnimPhase, c.want_phase, 1e-12) << c.phase << " " << c.rate;
    EXPECT_EQ(s->AnimRate, c.want_rate);
  }
  // 25 steps of 0.24 end just above 6; 24 do not reach it.
  auto e = Make("e");
  e->AnimLength = 8;
  e->AnimRate = 0.00001;
  int tick = 0;
  while (e->AnimPhase <= 6) {
    e->TImageSprite::MoveSelf(24000);
    ++tick;
  }
  EXPECT_EQ(tick, 25);
}

TEST_F(Engine, DrawSelfCentresTheCurrentPatternInTheBox) {
  class Plain : public TImageSprite {
   public:
    using TImageSprite::TImageSprite;
  };
  TPictureCollectionItem item(4, 2, 2, 2, false, 0, {1, 1, 2, 2, 1, 1, 2, 2});
  auto s = NewSprite<Plain>(&engine);
  s->Image = &item;
  s->X = 10.9;  // truncated
  s->Y = 20;
  s->AnimFirst = 1;
  draw.Surface().FillSurface(0);
  engine.DrawSprites();
  // The 0 x 0 box at (10, 20) centres the 2 x 2 cell on its corner: (9..10, 19..20).
  EXPECT_EQ(draw.Surface().At(9, 19), 2);
  EXPECT_EQ(draw.Surface().At(10, 20), 2);
  EXPECT_EQ(draw.Surface().At(11, 20), 0);
  EXPECT_EQ(draw.Surface().At(8, 19), 0);
}

// Creations, Z changes, deaths and frees in a long random mix, against a plain model of the
// rules: creation order, draw order by Z (a newcomer and a re-inserted sprite go before the
// first of Z at least theirs), the dead queue and its pass (last queued first), FreeChildren.
TEST_F(Engine, OrdersHoldThroughAMixOfCreationsChangesAndFrees) {
  std::mt19937 rng(5);
  std::vector<std::shared_ptr<Probe>> held;  // the test's own references, dropped at random
  std::vector<Probe*> created, drawn, queued;
  auto model_insert = [&](Probe* s, int32_t z) {
    drawn.insert(std::find_if(drawn.begin(), drawn.end(), [z](Probe* o) { return o->Z() >= z; }), s);
  };
  auto model_remove = [&](std::vector<Probe*>& list, Probe* s) { list.erase(std::find(list.begin(), list.end(), s)); };
  int names = 0;
  for (int step = 0; step < 3000; ++step) {
    const int op = static_cast<int>(rng() % 10);
    if (op < 4 || created.empty()) {
      std::string name = "s";
      name += std::to_string(names++);  // appended: GCC 12 warns falsely on "s" + string
      auto s = Make(name, 100, 100);
      created.push_back(s.get());
      model_insert(s.get(), 0);
      if (rng() % 2) held.push_back(s);
    } else if (op < 7) {
      Probe* s = created[rng() % created.size()];
      const int32_t z = static_cast<int32_t>(rng() % 6) - 2;
      model_remove(drawn, s);
      s->ChangeZ(z);
      model_insert(s, z);
    } else if (op < 9) {
      Probe* s = created[rng() % created.size()];
      if (!s->IsDead()) queued.push_back(s);
      s->MarkDead();
    } else {
      Log want;
      for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
        Probe* s = *it;
        model_remove(created, s);
        model_remove(drawn, s);
        const bool still_held = std::any_of(held.begin(), held.end(), [s](auto& h) { return h.get() == s; });
        if (!still_held) want.push_back("free " + s->name);
      }
      queued.clear();
      Take();
      engine.FreeDeadSprites();
      EXPECT_EQ(Take(), want) << "step " << step;
      if (rng() % 3 == 0) held.clear();  // those no longer in the tree are freed now
      Take();
    }
    ASSERT_EQ(engine.DeadCount(), static_cast<int>(queued.size())) << "step " << step;
    ASSERT_EQ(engine.ChildCount(), static_cast<int>(created.size())) << "step " << step;
    for (size_t i = 0; i < created.size(); ++i) ASSERT_EQ(engine.ChildAt(int(i)), created[i]) << "step " << step;
    if (step % 50 == 0 || step > 2950) {
      engine.DrawSprites();
      Log want;
      for (Probe* s : drawn) want.push_back("draw " + s->name);
      ASSERT_EQ(Take(), want) << "step " << step;
    }
  }
  // A freed sprite leaves the dead queue: the pass after FreeChildren frees nothing twice.
  for (Probe* s : created) s->MarkDead();
  held.clear();
  engine.FreeChildren();
  EXPECT_EQ(engine.DeadCount(), 0);
  EXPECT_EQ(engine.ChildCount(), 0);
  Take();
  engine.FreeDeadSprites();
  EXPECT_TRUE(Take().empty());
}
