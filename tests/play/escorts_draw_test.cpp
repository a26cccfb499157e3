// The escorts and the tracer draw pattern anim_frame at their position rounded half to even.
#include <functional>
#include <vector>

#include "escorts_fixture.h"
#include "play/escorts.h"
#include "play/tracer.h"

namespace test {
namespace {

using EscortDraw = EscortsTest;

TEST_F(EscortDraw, DrawsTheAnimFrameAtTheRoundedCorner) {
  auto& surface = form().DXDraw.Surface();
  const auto frame = [&](const std::function<void()>& draw) {
    surface.FillSurface(0);
    draw();
    return std::vector<uint16_t>(surface.Pixels(), surface.Pixels() + 800 * 600);
  };
  active_player = 1;
  player1.satellite = 2;
  std::shared_ptr<platform::TImageSprite> sprites[] = {
      platform::NewSprite<TSatellite>(RootSprite),
      platform::NewSprite<TDrone>(RootSprite, uint8_t(1), uint8_t(1)),
      platform::NewSprite<ttracer>(RootSprite, uint8_t(0)),
  };
  for (auto& s : sprites) {
    // Halves go to the even pixel: (100.5, 201.5) draws at (100, 202).
    s->X = 100.5;
    s->Y = 201.5;
    s->AnimPhase = 3;  // the engine's own pattern is not the one drawn
    for (uint8_t f : {1, 6}) {
      anim_frame = f;
      const auto want = frame([&] { s->Image->DrawPattern(surface, 100, 202, f); });
      EXPECT_TRUE(frame([&] { s->DrawSelf(); }) == want) << int(f);
    }
    EXPECT_FALSE(frame([&] { s->Image->DrawPattern(surface, 100, 202, 1); }) ==
                 frame([&] { s->Image->DrawPattern(surface, 100, 202, 6); }))
        << "the frames differ";
  }
}

}  // namespace
}  // namespace test
