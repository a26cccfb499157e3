// The triggers and the transporter's steering: who presses a trigger, the steps every tenth tick
// up to the limits, both triggers at once, the sideways drift, the reset at the edges, and the
// pictures of both.
#include <gtest/gtest.h>

#include "../screens/picture_probe.h"
#include "play/monster.h"
#include "transport_fixture.h"

using namespace transport_test;
using screens_test::Shows;

namespace {

class TransportSteering : public Bonus3 {
 protected:
  void SetUp() override {
    Bonus3::SetUp();
    Start();
    screen_timer = 400;  // no enemies and no transporter of the level's own
  }
  ttransporter& NewTransporter() { return *platform::NewSprite<ttransporter>(RootSprite); }
};

}  // namespace

TEST_F(TransportSteering, TheMissionChoiceMakesBothTriggersAfterTheShips) {
  const auto buttons = All<tbutton>();
  ASSERT_EQ(buttons.size(), 2u);
  struct Want {
    uint8_t kind;
    double x, y;
  };
  const Want want[] = {{0, 250, 500}, {1, 500, 500}};
  for (int i = 0; i < 2; ++i) {
    const tbutton& b = *buttons[size_t(i)];
    EXPECT_EQ(b.kind, want[i].kind);
    EXPECT_EQ(b.X, want[i].x);
    EXPECT_EQ(b.Y, want[i].y);
    EXPECT_EQ(b.Width, 50);
    EXPECT_EQ(b.Height, 50);
    EXPECT_EQ(b.Z(), 2);
    EXPECT_FALSE(b.PixelTest);
    EXPECT_EQ(b.pressed, 0);
    EXPECT_EQ(b.Image, &dxbutton_list->Items[want[i].kind]);
  }
  // Both come after the ship in the creation order: the ship's step of a tick comes first.
  EXPECT_EQ(RootSprite->ChildAt(0), ship1.get());
}

// From steering 0 a ship held on a trigger needs three steps, on the next three ticks that are
// multiples of ten after its first touch; the transporter then drifts a pixel a tick.
TEST_F(TransportSteering, AShipHeldOnATriggerStepsTheSteeringToItsLimit) {
  struct Case {
    uint8_t kind;
    int32_t first_touch;  // tick_count of the first tick with the ship on the trigger
    int ticks_to_full;  // after the first touch
  };
  const Case cases[] = {{0, 1000, 30}, {0, 1001, 29}, {0, 1009, 21}, {1, 1000, 30}, {1, 1005, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " touched at " << c.first_touch);
    Start();
    screen_timer = 400;
    ttransporter& t = NewTransporter();
    t.Y = 300;
    const int32_t limit = c.kind == 0 ? -3 : 3;
    tick_count = c.first_touch - 1;
    CentreOn(*ship1, *Trigger(c.kind));
    std::vector<int> step_ticks;
    int32_t before = steering;
    int full_at = -1;
    for (int n = 0; n < 40; ++n) {
      const double x = t.X;
      RunTicks(1);
      EXPECT_EQ(Trigger(c.kind)->pressed, 1);
      if (steering != before) step_ticks.push_back(tick_count);
      EXPECT_EQ(t.X - x, steering == limit ? limit / 3 : 0) << "tick " << n;
      before = steering;
      if (steering == limit && full_at < 0) full_at = n;
    }
    EXPECT_EQ(full_at, c.ticks_to_full);
    ASSERT_EQ(step_ticks.size(), 3u) << "no fourth step past the limit";
    for (int tk : step_ticks) EXPECT_EQ(tk % 10, 0);
    // Leaving the trigger keeps the steering where it is.
    ship1->X = 100;
    RunTicks(20);
    EXPECT_EQ(steering, limit);
    EXPECT_EQ(Trigger(c.kind)->pressed, 0);
  }
}

TEST_F(TransportSteering, ShipsOnBothTriggersCancelOut) {
  Start(1);
  screen_timer = 400;
  ttransporter& t = NewTransporter();
  t.Y = 300;
  ASSERT_TRUE(ship1 && ship2);
  CentreOn(*ship1, *Trigger(0));
  CentreOn(*ship2, *Trigger(1));
  tick_count = 1000;
  for (int n = 0; n < 35; ++n) {
    RunTicks(1);
    ASSERT_EQ(steering, 0);
    EXPECT_TRUE(Trigger(0)->pressed && Trigger(1)->pressed);
  }
  EXPECT_EQ(t.X, 360);
  // Player 2's ship alone presses a trigger as well.
  ship1->X = 50;
  ship1->Y = 100;
  RunTicks(10);
  EXPECT_EQ(steering, 1);
}

TEST_F(TransportSteering, OnlyShipsPressATrigger) {
  spawn_kind = 1;
  spawn_x = 0;
  spawn_y = 0;
  auto enemy = platform::NewSprite<tmonster>(RootSprite);
  tick_count = 1000;
  for (int n = 0; n < 30; ++n) {
    CentreOn(*enemy, *Trigger(0));
    RunTicks(1);
  }
  EXPECT_EQ(Trigger(0)->pressed, 0);
  EXPECT_EQ(steering, 0);
}

// The drift is steering div 3, then steering towards an edge the transporter is beyond is reset.
TEST_F(TransportSteering, DriftAndTheResetAtTheEdges) {
  struct Case {
    double x;
    int32_t s;
    double x_after;
    int32_t s_after;
  };
  const Case cases[] = {
      {300, -3, 299, -3}, {300, -2, 300, -2}, {300, -1, 300, -1}, {300, 0, 300, 0},
      {300, 1, 300, 1},   {300, 2, 300, 2},   {300, 3, 301, 3},
      {0, -3, -1, 0},     {1, -3, 0, -3},     {-5, -1, -5, 0},    {-5, 2, -5, 2},
      {660, 3, 661, 0},   {659, 3, 660, 3},   {700, 1, 700, 0},   {700, -2, 700, -2},
  };
  ttransporter& t = NewTransporter();
  for (const Case& c : cases) {
    t.X = c.x;
    t.Y = 300;
    steering = c.s;
    t.MoveSelf(24000);
    EXPECT_EQ(t.X, c.x_after) << c.x << " " << c.s;
    EXPECT_EQ(steering, c.s_after) << c.x << " " << c.s;
  }
}

TEST_F(TransportSteering, TheTransporterShowsItsSteering) {
  ttransporter& t = NewTransporter();
  t.X = 300.5;  // drawn at whole pixels, halves to even
  t.Y = 201.5;
  const int item_for[] = {3, 2, 1, 0, 4, 5, 6};  // steering -3 .. 3
  for (int32_t s = -3; s <= 3; ++s) {
    steering = s;
    form().DXDraw.Surface().FillSurface(0);
    t.DrawSelf();
    const auto frame = BackBuffer();
    EXPECT_TRUE(Shows(frame, dxtransport_list->Items[item_for[s + 3]], 300, 202)) << s;
    if (s != 0) {
      EXPECT_FALSE(Shows(frame, dxtransport_list->Items[0], 300, 202)) << s;
    }
  }
  for (int32_t s : {-4, 4}) {
    steering = s;
    form().DXDraw.Surface().FillSurface(0);
    t.DrawSelf();
    const auto frame = BackBuffer();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 0), 800 * 600) << "nothing at steering " << s;
  }
}

TEST_F(TransportSteering, ATriggerShowsWhetherItIsPressed) {
  for (uint8_t kind : {0, 1}) {
    tbutton& b = *Trigger(kind);
    anim_frame = 5;
    b.pressed = 0;
    form().DXDraw.Surface().FillSurface(0);
    b.DrawSelf();
    EXPECT_TRUE(Shows(BackBuffer(), dxbutton_list->Items[kind], int(b.X), int(b.Y), 0));
    b.pressed = 1;
    form().DXDraw.Surface().FillSurface(0);
    b.DrawSelf();
    EXPECT_TRUE(Shows(BackBuffer(), dxbutton_list->Items[kind + 2], int(b.X), int(b.Y), 5));
    EXPECT_FALSE(Shows(BackBuffer(), dxbutton_list->Items[kind + 2], int(b.X), int(b.Y), 4));
  }
}
