// The effect textures: square patterns added onto the picture (black adds nothing). Glows and
// sparks are bright; the weather that drifts over the play field all the time stays dim.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assetgen.h"
#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "world_draw.h"

namespace assetgen {
namespace {

using namespace world;

constexpr int kAgePatterns = 32;  // patterns stepped through by a particle's age
constexpr int kShieldPatterns = 8;

// Writes grafik/<name>: `count` patterns of size x size from colour(pattern, x, y), each channel
// 0..1 (brighter is clamped).
void WriteTexture(const Output& out, const std::string& name, int size, int count,
                  const std::function<Rgb(int pattern, double x, double y)>& colour) {
  platform::agf::TextureData tex;
  tex.pattern_size = static_cast<uint32_t>(size);
  tex.pattern_count = static_cast<uint32_t>(count);
  tex.rgb.reserve(size_t(count) * size * size * 3);
  for (int p = 0; p < count; ++p)
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        Rgb c = colour(p, x + 0.5, y + 0.5);
        for (double v : {c.r, c.g, c.b}) tex.rgb.push_back(static_cast<uint8_t>(std::lround(Clamp01(v) * 255)));
      }
  std::filesystem::create_directories(out.root + "grafik");
  platform::WriteWholeFile(out.root + "grafik/" + name, platform::agf::Encode(tex));
}

// Fades to black towards the square's border so the quad's edges never show.
double Border(double x, double y, double size, double width) {
  const double e = std::min({x, y, size - x, size - y});
  return SmoothStep(0, width, e);
}

// ---- Smoke and glows, stepped through by age (0 young .. 31 gone).

void Smoke(const Output& out) {
  const PeriodicFbm puff(501, 32, 3, 3);
  WriteTexture(out, "texture1.agf", 32, kAgePatterns, [&](int age, double x, double y) {
    const double t = age / double(kAgePatterns - 1);
    const double radius = 6 + 8.5 * std::sqrt(t);
    const double r = std::hypot(x - 16, y - 16);
    const double lump = puff.At(x + age * 0.7, y - age * 0.9);
    const double body = 1 - SmoothStep(0.35, 1.0, r / (radius * (0.8 + 0.4 * lump)));
    const double strength = 0.5 * std::pow(1 - t, 1.3);
    return Scale(C255(200, 200, 204), strength * body * (0.7 + 0.5 * lump) * Border(x, y, 32, 3));
  });
}

struct GlowLook {
  Rgb hot, mid;
  double r0, r1;  // radius when young and when gone, in pattern pixels
  double flames;  // how much the rim is torn by flames
};

void Glows(const Output& out, const std::string& name, int size, uint64_t seed, const GlowLook& g) {
  const PeriodicNoise rim(seed, 2 * M_PI, 9);
  const PeriodicFbm inner(seed + 1, size, 4, 3);
  const double c = size / 2.0;
  // What does not change with age is worked out once per pixel.
  struct Spot {
    double r, a, lump;
  };
  std::vector<Spot> spots(size_t(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      spots[size_t(y) * size + x] = {std::hypot(dx, dy), std::atan2(dy, dx), inner.At(x + 0.5, y + 0.5) - 0.5};
    }
  WriteTexture(out, name, size, kAgePatterns, [&](int age, double x, double y) {
    const Spot& s = spots[size_t(y) * size + size_t(x)];
    const double t = age / double(kAgePatterns - 1);
    const double radius = g.r0 + (g.r1 - g.r0) * (1 - (1 - t) * (1 - t));
    const double torn = 1 + g.flames * (rim.At(s.a + t * 1.3, 0) - 0.5) + 0.3 * g.flames * s.lump;
    const double d = s.r / (radius * torn);
    const double strength = std::pow(1 - t, 1.6);
    const double core = std::exp(-d * d * 5) * strength, halo = std::exp(-d * d * 1.7) * strength;
    Rgb col = Add(Scale(g.mid, halo * 0.9), Scale(Mix(g.hot, g.mid, t), core * 1.1));
    return Scale(col, Border(x, y, size, size * 0.12));
  });
}

// ---- Weather, one pattern each: dim, soft, fading out long before the border.

struct WeatherLook {
  Rgb thin, thick;
  double peak;       // brightest channel value, 0..1
  double stretch_y;  // >1 draws the gas out sideways
  double veins;      // weight of thin bright filaments over the soft body
};

void Weather(const Output& out, const std::string& name, uint64_t seed, const WeatherLook& w) {
  const PeriodicFbm body(seed, 128, 3, 5), tint(seed + 1, 128, 2, 2), warp(seed + 2, 128, 2, 2);
  const PeriodicFbm strands(seed + 3, 128, 3, 3);
  const double cx = 64 + 10 * (Hash01(seed, 1) - 0.5), cy = 64 + 10 * (Hash01(seed, 2) - 0.5);
  // The density is worked out first and scaled to one peak, so no cloud comes out too faint
  // or too bright by the luck of its seed.
  std::vector<double> density(128 * 128);
  double top = 1e-9;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double wx = px + 24 * (warp.At(px, py) - 0.5);
      const double soft = SmoothStep(0.38, 0.75, body.At(wx, py * w.stretch_y));
      const double vein = SmoothStep(0.82, 0.97, 1 - std::fabs(2 * strands.At(wx, py * w.stretch_y) - 1));
      const double shape = 1 - SmoothStep(0.25, 0.95, std::hypot((px - cx) / 60, (py - cy) / 52));
      double& d = density[size_t(y) * 128 + x];
      d = (soft * (1 - 0.5 * w.veins) + vein * w.veins * (0.3 + soft)) * shape * Border(px, py, 128, 32);
      top = std::max(top, d);
    }
  WriteTexture(out, name, 128, 1, [&](int, double x, double y) {
    const double d = density[size_t(y) * 128 + size_t(x)] / top;
    const Rgb c = Mix(w.thin, w.thick, Clamp01(d * 1.2 + 0.5 * (tint.At(x, y) - 0.5)));
    return Scale(c, w.peak * d);
  });
}

// ---- Shield rings, pulsing through the eight animation frames. The ring's middle sits where the
// middle of the ship lies on the quad.

void Shield(const Output& out, const std::string& name, Rgb colour) {
  const double cx = 62, cy = 52;
  WriteTexture(out, name, 128, kShieldPatterns, [&](int frame, double x, double y) {
    const double phase = 2 * M_PI * frame / kShieldPatterns;
    const double radius = 46 + 1.5 * std::sin(phase);
    const double r = std::hypot(x - cx, y - cy), a = std::atan2(y - cy, x - cx);
    const double ring = std::exp(-std::pow((r - radius) / 2.6, 2));
    const double haze = std::exp(-std::pow((r - radius) / 9.0, 2)) * 0.35;
    // A brighter arc runs round the ring as it pulses.
    const double sweep = 0.75 + 0.25 * std::cos(a - phase);
    const double inner = r < radius ? 0.08 * SmoothStep(radius * 0.4, radius, r) : 0;
    const double glow = (ring + haze) * sweep * (0.85 + 0.15 * std::cos(phase)) + inner;
    Rgb c = Add(Scale(colour, glow), Scale(C255(255, 255, 255), 0.5 * ring * ring * sweep));
    return Scale(c, Border(x, y, 128, 4));
  });
}

// ---- Fireworks sparks: a bright dot that shrinks and fades by age.

void Spark(const Output& out, const std::string& name, Rgb colour) {
  WriteTexture(out, name, 16, kAgePatterns, [&](int age, double x, double y) {
    const double t = age / double(kAgePatterns - 1);
    const double r = std::hypot(x - 8, y - 8);
    const double size = 4.2 - 2.4 * t, strength = std::pow(1 - t, 1.1);
    const double core = std::exp(-std::pow(r / (size * 0.45), 2)), halo = std::exp(-std::pow(r / size, 2));
    Rgb c = Add(Scale(colour, halo * strength), Scale(C255(255, 255, 255), core * strength * (1 - 0.6 * t)));
    return Scale(c, Border(x, y, 16, 2));
  });
}

void MakeTextures(const Output& out) {
  Smoke(out);
  const GlowLook glows[5] = {
      {C255(255, 240, 200), C255(255, 130, 30), 13, 28, 0.3},   // orange
      {C255(255, 255, 220), C255(255, 210, 60), 12, 27, 0.25},  // yellow
      {C255(255, 220, 190), C255(230, 40, 20), 13, 28, 0.35},   // red
      {C255(255, 255, 255), C255(200, 210, 230), 11, 26, 0.2},  // white
      {C255(230, 245, 255), C255(50, 120, 255), 12, 27, 0.25},  // blue
  };
  for (int i = 0; i < 5; ++i) Glows(out, "glueex_64_" + std::to_string(i + 1) + ".agf", 64, 510 + 10 * i, glows[i]);
  Glows(out, "glue_ex128.agf", 128, 560, {C255(255, 246, 214), C255(255, 120, 30), 26, 56, 0.4});
  Glows(out, "glue_ex256.agf", 256, 570, {C255(255, 250, 230), C255(255, 110, 40), 50, 112, 0.45});

  for (int n = 1; n <= 8; ++n) {
    Weather(out, "wolke" + std::to_string(n) + ".agf", 600 + n,
            {C255(150, 156, 170), C255(235, 238, 245), 0.3, 1.0, 0.0});
    Weather(out, "spacew" + std::to_string(n) + ".agf", 620 + n,
            {C255(60, 80, 210), C255(160, 100, 235), 0.32, 1.6, 0.6});
    Weather(out, "lavaw" + std::to_string(n) + ".agf", 640 + n,
            {C255(200, 50, 20), C255(255, 150, 50), 0.32, 1.3, 0.3});
  }

  Shield(out, "shild1.agf", C255(70, 150, 255));
  Shield(out, "shild2.agf", C255(70, 240, 110));
  Shield(out, "shild3.agf", C255(255, 200, 60));

  const Rgb sparks[7] = {C255(255, 80, 60),  C255(255, 170, 40), C255(255, 240, 80), C255(90, 255, 110),
                         C255(80, 200, 255), C255(150, 100, 255), C255(255, 100, 220)};
  for (int i = 0; i < 7; ++i) Spark(out, "gluep" + std::to_string(i + 1) + ".agf", sparks[i]);
}

}  // namespace

REGISTER_GENERATOR("textures", MakeTextures);

}  // namespace assetgen
