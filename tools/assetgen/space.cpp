// The star field of space: five small stars and twelve larger things drifting past.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "assetgen.h"
#include "world_draw.h"

namespace assetgen {
namespace {

using namespace world;

// Draws seventeen sky pictures with cairo and writes them as one list. MakeStars calls the
// builders in list order, and each builder hands a drawing callback to SkyItem, which runs it on a
// fresh canvas and turns the result into an item. Planets and the moon share SpherePixel for
// shape, light and glow, and it shares the light direction kLight with the asteroids. Noise
// objects get fixed seed numbers, so changing a seed or the order of draws from a Noise changes
// the picture. Soft-edged pictures paint opaque colours that fade to black and rely on the key
// floor to cut the dark part away.
constexpr Rgb kNightSide = C255(12, 14, 28);  // the unlit side of a body, kept off the key

// A single-cell item drawn over black; with key_floor > 0 every pixel darker than it turns into
// the key, so soft glows end where they fade out instead of covering stars with near-black.
ItemData SkyItem(int w, int h, const std::function<void(cairo_t*)>& draw, int key_floor = 0) {
  Canvas canvas(w, h);
  draw(canvas.cr());
  // Keying has to come before ToItem, because it changes the canvas that ToItem reads. The
  // callback has already run to its end here, so callers can capture their locals by reference.
  if (key_floor > 0) KeyDarkPixels(canvas, key_floor);
  return ToItem(canvas, static_cast<uint32_t>(w), static_cast<uint32_t>(h), true);
}

// ---- Small stars: a bright core, dimmer rim pixels.

ItemData SmallStar(int size, Rgb colour) {
  return SkyItem(size, size, [&](cairo_t* cr) {
    PaintPixels(cr, size, size, [&](double x, double y) {
      // The centre works out as size / 2, so 2.0 for a size of 4, and d is 1 at a distance of half
      // the size.
      const double c = (size - 1) / 2.0 + 0.5;
      const double d = std::hypot(x - c, y - c) / (size / 2.0);
      // Stars of one or two pixels keep their full colour, since they have no room for a rim.
      // Larger ones fall from 1.0 inside d = 0.3 to 0.35 at d = 1 and beyond.
      const double k = size <= 2 ? 1.0 : 1.0 - 0.65 * SmoothStep(0.3, 1.0, d);
      return Rgba{Scale(colour, k), 1};
    });
  });
}

// ---- Spheres lit from the top-left.

const double kLight[3] = {-0.58, -0.58, 0.57};

// A ball in picture coordinates, with y growing downwards. The builders create it with an empty
// surface and assign the function afterwards; this must happen before drawing, as SpherePixel
// calls it for every point inside the disc and an empty std::function throws.
struct Sphere {
  double cx, cy, r;
  // Gives the unlit colour at a point. Both angles are in radians, and a negative lat is the upper
  // half of the picture.
  std::function<Rgb(double lon, double lat, double nx, double ny)> surface;
  Rgb rim;             // atmosphere glow colour
  // Width of the glow in pixels beyond r. At 0 there is no glow and rim is not used.
  double rim_width = 0;
};

// The lit colour of a sphere point, or nothing outside the disc and its glow.
Rgba SpherePixel(const Sphere& s, double x, double y) {
  const double nx = (x - s.cx) / s.r, ny = (y - s.cy) / s.r;
  const double d2 = nx * nx + ny * ny;
  // Outside the disc only the glow can show. Since d2 is at least 1 here, the divisions by its
  // root below cannot hit zero.
  if (d2 >= 1) {
    const double out = (std::sqrt(d2) - 1) * s.r;
    if (s.rim_width <= 0 || out > s.rim_width) return {{}, 0};
    // Brightens the glow on the side of the light: towards the top-left the sum is 0.55 + 0.71 and
    // clamps to 1, towards the bottom-right it is 0.55 - 0.71 and clamps to 0.
    const double lit = Clamp01(0.55 - 0.5 * (nx + ny) / std::sqrt(d2));
    // The glow falls off with the square, so halfway out a quarter is left. It stays opaque and
    // darkens towards black, which is why pictures with a glow need a key floor.
    return {Scale(s.rim, lit * std::pow(1 - out / s.rim_width, 2)), 1};
  }
  // Height of the surface towards the viewer. With d2 below 1 the root is real and ny is within
  // the range of asin; as nz is above 0, lon stays between -pi/2 and pi/2, the visible half.
  const double nz = std::sqrt(1 - d2);
  const double diffuse = std::max(0.0, nx * kLight[0] + ny * kLight[1] + nz * kLight[2]);
  const double lon = std::atan2(nx, nz), lat = std::asin(ny);
  Rgb c = Scale(s.surface(lon, lat, nx, ny), 0.12 + 0.95 * diffuse);
  // The haze grows towards the edge, where nz nears 0: at nz = 0.5 its weight is at most 0.5 *
  // 0.125, about 0.06. The last factor leaves a fifth of it on the unlit side.
  if (s.rim_width > 0) c = Mix(c, s.rim, 0.5 * std::pow(1 - nz, 3) * Clamp01(diffuse * 2 + 0.2));
  // Blends the shadow into kNightSide instead of black, so the key floor does not eat the dark
  // part of the body. With no direct light 35% of c remains; from a diffuse of about 0.22 upwards
  // c is used unchanged.
  return {Mix(kNightSide, c, Clamp01(diffuse * 3 + 0.35)), 1};
}

ItemData SpherePicture(int w, int h, const Sphere& s, int key_floor = 14) {
  return SkyItem(w, h, [&](cairo_t* cr) {
    PaintPixels(cr, w, h, [&](double x, double y) { return SpherePixel(s, x, y); }, 3);
  }, key_floor);
}

// Rust-red rocky world with pale polar caps.
ItemData SmallPlanet() {
  const PeriodicFbm land(301, 2 * M_PI, 4, 5);
  // Radius 26 plus a glow of 3 reaches 29 from the centre at 30, which leaves one pixel to the
  // picture's edge. Keep that sum below 30 when resizing.
  Sphere s{30, 30, 26, {}, C255(255, 150, 110), 3};
  s.surface = [&](double lon, double lat, double, double) {
    double n = land.At(lon * 2, lat * 2 + 3);
    Rgb c = Mix(C255(150, 62, 36), C255(216, 128, 76), SmoothStep(0.35, 0.65, n));
    // The noise makes the edge of the caps ragged. Where n is 0.5, the white starts at a latitude
    // of 0.95 radians and is full at 1.15.
    return Mix(c, C255(240, 232, 226), SmoothStep(1.05, 1.25, std::fabs(lat) + 0.2 * n));
  };
  return SpherePicture(60, 60, s);
}

// A banded gas giant behind and before its tilted ring.
ItemData RingedPlanet() {
  const PeriodicFbm swirl(302, 2 * M_PI, 3, 4);
  Sphere s{70, 45, 30, {}, C255(255, 220, 160), 2};
  s.surface = [&](double lon, double lat, double, double) {
    // The latitude spans pi, so the factor 9 gives about four and a half light and dark bands from
    // pole to pole. The swirl shifts their phase and bends them.
    double band = std::sin(lat * 9 + 1.6 * swirl.At(lon, lat * 3));
    return Mix(C255(196, 150, 92), C255(240, 214, 160), 0.5 + 0.5 * band);
  };
  const double tilt = -0.32, squash = 0.28;
  // Gives the ring's colour at a point, or nothing off the ring. It writes front only when it
  // returns a colour, so callers must set it beforehand.
  auto ring = [&](double x, double y, bool* front) -> std::optional<Rgb> {
    const double dx = x - s.cx, dy = y - s.cy;
    // Turns the point by the tilt and stretches the short axis back, so the slanted ellipse
    // becomes a circle that one radius can test. A point 14 pixels along the short axis gives v =
    // 14 / 0.28 = 50 and rho = 50 / 30 = 1.67, which is on the ring.
    const double u = dx * std::cos(tilt) + dy * std::sin(tilt);
    const double v = (-dx * std::sin(tilt) + dy * std::cos(tilt)) / squash;
    const double rho = std::hypot(u, v) / s.r;
    if (rho < 1.28 || rho > 2.25 || (rho > 1.78 && rho < 1.86)) return std::nullopt;  // with a gap
    *front = v > 0;
    const double tone = 0.5 + 0.5 * std::sin(rho * 40);
    Rgb c = Mix(C255(150, 128, 100), C255(226, 206, 170), tone);
    return Scale(c, u < 0 ? 1.0 : 0.7);  // the half towards the light is brighter
  };
  return SkyItem(140, 90, [&](cairo_t* cr) {
    PaintPixels(cr, 140, 90, [&](double x, double y) {
      bool front = false;
      auto rc = ring(x, y, &front);
      Rgba body = SpherePixel(s, x, y);
      // Leaves out the glow on purpose: the rear half of the ring hides behind the disc itself but
      // paints over the glow around it. The front half covers both.
      const bool on_disc = std::hypot(x - s.cx, y - s.cy) < s.r;
      if (rc && (front || !on_disc)) return Rgba{*rc, 1};
      return body;
    }, 3);
  }, 14);
}

// A blue world with swirling cloud belts, big enough to fill half the screen.
ItemData LargePlanet() {
  const PeriodicFbm sea(303, 2 * M_PI, 4, 5), clouds(304, 2 * M_PI, 5, 4);
  Sphere s{120, 120, 112, {}, C255(120, 190, 255), 6};
  s.surface = [&](double lon, double lat, double, double) {
    const double h = sea.At(lon * 2, lat * 2);
    // The two ramps do not meet at 0.55: the sea ends in its lightest blue and the land begins in
    // green, which gives a sharp coastline.
    Rgb c = h > 0.55 ? Mix(C255(70, 120, 60), C255(150, 140, 96), SmoothStep(0.55, 0.75, h))
                     : Mix(C255(18, 52, 120), C255(36, 96, 170), SmoothStep(0.3, 0.55, h));
    // The sine shifts the clouds sideways by an amount that depends on latitude, which bends the
    // belts into swirls.
    const double cl = clouds.At(lon * 2 + 3 * std::sin(lat * 3), lat * 5);
    return Mix(c, C255(236, 242, 250), SmoothStep(0.52, 0.72, cl));
  };
  return SpherePicture(240, 240, s);
}

// A grey moon with craters lit from the top-left.
ItemData Moon() {
  const PeriodicFbm rough(305, 2 * M_PI, 5, 4);
  Sphere s{20, 20, 18, {}, {}, 0};
  s.surface = [&](double lon, double lat, double, double) {
    double n = rough.At(lon * 2, lat * 2);
    return Mix(C255(110, 110, 116), C255(196, 194, 190), SmoothStep(0.3, 0.7, n));
  };
  return SkyItem(40, 40, [&](cairo_t* cr) {
    PaintPixels(cr, 40, 40, [&](double x, double y) { return SpherePixel(s, x, y); }, 3);
    // Keeps craters half a pixel inside the disc of radius 18. The present ones reach about 13.3
    // from the centre, so the clip takes effect only for craters placed further out.
    cairo_arc(cr, 20, 20, 17.5, 0, 2 * M_PI);
    cairo_clip(cr);
    const double craters[][3] = {{14, 13, 4}, {24, 10, 2.5}, {26, 23, 3.5}, {12, 26, 2.2}, {19, 19, 1.6}};
    for (const auto& k : craters) {
      cairo_arc(cr, k[0], k[1], k[2], 0, 2 * M_PI);
      // Dark at the top-left and light at the bottom-right, the reverse of the lit ball, so the
      // circle reads as a hollow.
      LinearSource(cr, k[0] - k[2], k[1] - k[2], k[0] + k[2], k[1] + k[2], C255(70, 70, 78), C255(210, 208, 204));
      cairo_fill(cr);
      cairo_arc(cr, k[0] + 0.4, k[1] + 0.4, k[2] * 0.7, 0, 2 * M_PI);
      SetRgb(cr, C255(120, 120, 126));
      cairo_fill(cr);
    }
  }, 14);
}

// A lumpy rock: a sphere with a wobbling outline and a pitted surface.
ItemData Asteroid(int w, int h, uint64_t seed) {
  const PeriodicNoise outline(seed, 2 * M_PI, 7);
  const PeriodicFbm pits(seed + 1, 2 * M_PI, 6, 3);
  const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - 2, ry = h / 2.0 - 2;
  return SkyItem(w, h, [&](cairo_t* cr) {
    PaintPixels(cr, w, h, [&](double x, double y) {
      // The angle jumps from pi to -pi on the left side. The outline noise is built with 2 * M_PI,
      // the size of that jump, so the edge can close there without a notch.
      const double a = std::atan2(y - cy, x - cx);
      const double wobble = 0.78 + 0.22 * outline.At(a, 0);
      const double nx = (x - cx) / (rx * wobble), ny = (y - cy) / (ry * wobble);
      const double d2 = nx * nx + ny * ny;
      // Pixels outside are fully transparent and the edge has no glow, so this picture needs no
      // key floor.
      if (d2 >= 1) return Rgba{{}, 0};
      const double nz = std::sqrt(1 - d2);
      const double p = pits.At(std::atan2(nx, nz) * 2, std::asin(std::clamp(ny, -1.0, 1.0)) * 2);
      // Pits tilt the surface normal a little, which reads as craters in the light.
      const double diffuse = std::max(0.0, nx * kLight[0] + ny * kLight[1] + nz * kLight[2] + 0.6 * (p - 0.5));
      Rgb c = Mix(C255(96, 80, 66), C255(160, 140, 118), p);
      return Rgba{Mix(kNightSide, Scale(c, 0.2 + 0.9 * diffuse), Clamp01(diffuse * 3 + 0.3)), 1};
    }, 3);
  });
}

// A soft cloud of glowing gas in magenta and blue with a few stars inside.
ItemData Nebula() {
  const PeriodicFbm gas(306, 200, 3, 4), tint(307, 200, 2, 3);
  return SkyItem(200, 140, [&](cairo_t* cr) {
    PaintPixels(cr, 200, 140, [&](double x, double y) {
      const double ex = (x - 100) / 96, ey = (y - 70) / 66;
      // Fades the gas out before the picture ends: full strength up to 0.35 of the ellipse,
      // nothing from its edge on. At x = 196, y = 70 the distance is 96 / 96 = 1 and the window is
      // 0.
      const double window = 1 - SmoothStep(0.35, 1.0, std::sqrt(ex * ex + ey * ey));
      const double g = SmoothStep(0.3, 0.75, gas.At(x, y * 1.3)) * window;
      Rgb c = Mix(C255(200, 60, 170), C255(70, 110, 230), SmoothStep(0.35, 0.65, tint.At(x, y)));
      c = Mix(c, C255(255, 220, 250), SmoothStep(0.75, 1.0, g) * 0.6);
      return Rgba{Scale(c, 1.1 * g), 1};
    }, 2);
    Noise n(308);
    for (int i = 0; i < 9; ++i) {
      double x = n.Range(40, 160), y = n.Range(30, 110);
      Glow(cr, x, y, n.Range(2, 4), C255(255, 255, 255), C255(200, 200, 255));
    }
  }, 16);
}

void Panel(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  LinearSource(cr, x, y, x + w, y + h, C255(70, 110, 200), C255(20, 36, 90));
  cairo_fill_preserve(cr);
  SetRgb(cr, C255(170, 180, 196));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SetRgb(cr, C255(130, 160, 220), 0.6);
  // Draws the dividers at quarters of the width. The limit of one pixel less keeps the last step
  // off the right border: a width of 20 gives lines at 5, 10 and 15.
  for (double gx = x + w / 4; gx < x + w - 1; gx += w / 4) {
    cairo_move_to(cr, gx, y);
    cairo_line_to(cr, gx, y + h);
  }
  cairo_move_to(cr, x, y + h / 2);
  cairo_line_to(cr, x + w, y + h / 2);
  cairo_stroke(cr);
}

// A station: a ring round a hub, solar wings and a docking spine, with its lights on.
ItemData Station() {
  // Parts are painted from back to front, and later ones hide the ends of earlier ones: the hub
  // covers the inner ends of the spokes and the foot of the spine.
  return SkyItem(100, 80, [&](cairo_t* cr) {
    const Rgb hull = C255(190, 194, 200), dark = C255(70, 74, 84);
    SetRgb(cr, dark);
    cairo_rectangle(cr, 4, 38, 92, 4);  // truss to the wings
    cairo_fill(cr);
    Panel(cr, 2, 24, 20, 32);
    Panel(cr, 78, 24, 20, 32);
    // A dark stroke 7 wide under a light one 5 wide leaves a dark outline of one pixel on both
    // sides of the ring.
    cairo_set_line_width(cr, 7);  // the ring
    SetRgb(cr, C255(40, 44, 54));
    cairo_arc(cr, 50, 40, 25, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    LinearSource(cr, 25, 15, 75, 65, C255(230, 232, 236), C255(110, 114, 124));
    cairo_arc(cr, 50, 40, 25, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);  // spokes
    SetRgb(cr, C255(150, 154, 162));
    for (int i = 0; i < 4; ++i) {
      double a = i * M_PI / 2 + M_PI / 4;
      cairo_move_to(cr, 50 + 9 * std::cos(a), 40 + 9 * std::sin(a));
      cairo_line_to(cr, 50 + 23 * std::cos(a), 40 + 23 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 46, 4, 8, 30);  // docking spine
    LinearSource(cr, 46, 4, 54, 34, hull, C255(96, 100, 110));
    cairo_fill(cr);
    cairo_arc(cr, 50, 40, 11, 0, 2 * M_PI);  // hub
    LinearSource(cr, 40, 30, 60, 50, C255(240, 242, 246), C255(100, 104, 114));
    cairo_fill_preserve(cr);
    SetRgb(cr, C255(60, 64, 74));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    SetRgb(cr, C255(255, 220, 120));  // lit windows
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      // Each window is filled on its own, because arcs added to one path would be joined by lines.
      cairo_arc(cr, 50 + 25 * std::cos(a), 40 + 25 * std::sin(a), 0.9, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    Glow(cr, 50, 5, 3.5, C255(255, 255, 255), C255(255, 80, 60));
    Glow(cr, 3, 40, 3, C255(255, 255, 255), C255(80, 255, 120));
    Glow(cr, 97, 40, 3, C255(255, 255, 255), C255(255, 80, 60));
  });
}

// An icy head with a tail streaming up behind it as it falls.
ItemData Comet() {
  const PeriodicFbm streaks(309, 40, 6, 3);
  return SkyItem(40, 90, [&](cairo_t* cr) {
    PaintPixels(cr, 40, 90, [&](double x, double y) {
      const double hx = 20, hy = 76;
      const double along = Clamp01((hy - y) / 72);  // 0 at the head, 1 at the tail's end
      const double width = 3 + 15 * along;
      const double across = (x - hx) / width;
      // The tail narrows to a soft edge and dims along its length. Below the head along is clamped
      // to 0, so without the cut at hy + 2 the tail would run on downwards at full strength.
      double tail = std::exp(-across * across * 2.2) * (1 - along) * (y < hy + 2 ? 1 : 0);
      tail *= 0.65 + 0.5 * streaks.At(x * 3, y * 0.6);
      const double head = std::exp(-std::pow(std::hypot(x - hx, y - hy) / 4.5, 2));
      Rgb c = Add(Scale(C255(140, 210, 255), tail * 1.2), Scale(C255(255, 255, 255), head * 1.2));
      return Rgba{c, 1};
    }, 2);
  }, 16);
}

// A spiral galaxy seen slanting: a warm core and two dotted blue arms.
ItemData Galaxy() {
  const PeriodicNoise dust(310, 120, 30);
  return SkyItem(120, 60, [&](cairo_t* cr) {
    PaintPixels(cr, 120, 60, [&](double x, double y) {
      const double tilt = 0.18;
      const double dx = x - 60, dy = y - 30;
      const double u = dx * std::cos(tilt) + dy * std::sin(tilt);
      const double v = (-dx * std::sin(tilt) + dy * std::cos(tilt)) / 0.42;
      const double r = std::hypot(u, v) / 56, a = std::atan2(v, u);
      // Returns black for the key, and also keeps 1 - r from going negative below, where the power
      // 1.5 would give NaN.
      if (r > 1) return Rgba{{}, 1};
      // The factor 2 on the angle makes two arms, and the logarithm winds them into a spiral.
      // Adding 0.05 keeps it finite at the centre; the cube makes the arms narrower.
      const double arm = std::pow(0.5 + 0.5 * std::cos(2 * (a - 4.2 * std::log(r + 0.05))), 3);
      const double fade = std::pow(1 - r, 1.5);
      const double speck = SmoothStep(0.55, 0.85, dust.At(x, y));
      Rgb c = Scale(C255(110, 150, 255), arm * fade * (0.55 + 0.6 * speck));
      c = Add(c, Scale(C255(255, 226, 170), std::exp(-r * r * 40) * 1.1));
      return Rgba{c, 1};
    }, 2);
  }, 16);
}

// Wreckage: torn plates, struts and rock chips in a loose band.
ItemData Debris() {
  return SkyItem(160, 60, [&](cairo_t* cr) {
    Noise n(311);
    for (int i = 0; i < 40; ++i) {
      const double x = n.Range(8, 152), y = 30 + n.Range(-20, 20) * (0.6 + 0.4 * std::sin(x / 25));
      const double size = n.Range(3, i < 8 ? 10 : 6);
      const bool metal = n.Unit() < 0.55;
      // The transform is used only to build the outline. The path survives cairo_restore, so the
      // gradient below is laid in picture coordinates and the light comes from the top-left
      // however the piece is turned.
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, n.Range(0, 2 * M_PI));
      const int corners = 3 + static_cast<int>(n.Next() % 3);
      for (int k = 0; k < corners; ++k) {
        // With at most 5 corners they lie at least 1.26 radians apart, so a shift of up to 0.3
        // cannot swap neighbours and the outline does not cross itself.
        const double a = k * 2 * M_PI / corners + n.Range(-0.3, 0.3), rr = size * n.Range(0.6, 1.1);
        if (k == 0) cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
      }
      cairo_close_path(cr);
      cairo_restore(cr);
      if (metal) LinearSource(cr, x - size, y - size, x + size, y + size, C255(210, 214, 220), C255(70, 74, 86));
      else LinearSource(cr, x - size, y - size, x + size, y + size, C255(150, 130, 110), C255(56, 46, 40));
      cairo_fill_preserve(cr);
      SetRgb(cr, metal ? C255(44, 48, 60) : C255(36, 30, 28));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.5);  // a bent strut
    SetRgb(cr, C255(170, 174, 182));
    cairo_move_to(cr, 60, 24);
    cairo_line_to(cr, 74, 30);
    cairo_line_to(cr, 84, 27);
    cairo_stroke(cr);
  });
}

// The position in items is the position in the written list: stars at 0 to 4, the small planet at
// 5, debris at 16. Inserting an entry moves all that follow. Asteroid also uses seed + 1, so
// neighbouring seeds would share a noise seed.
void MakeStars(const Output& out) {
  std::vector<ItemData> items;
  items.push_back(SmallStar(1, C255(255, 255, 255)));
  items.push_back(SmallStar(2, C255(180, 210, 255)));
  items.push_back(SmallStar(2, C255(255, 236, 150)));
  items.push_back(SmallStar(3, C255(255, 170, 90)));
  items.push_back(SmallStar(4, C255(255, 255, 255)));
  items.push_back(SmallPlanet());
  items.push_back(RingedPlanet());
  items.push_back(LargePlanet());
  items.push_back(Moon());
  items.push_back(Asteroid(30, 30, 320));
  items.push_back(Asteroid(40, 36, 330));
  items.push_back(Asteroid(50, 45, 340));
  items.push_back(Nebula());
  items.push_back(Station());
  items.push_back(Comet());
  items.push_back(Galaxy());
  items.push_back(Debris());
  WriteList(out, "star", items);
}

}  // namespace

REGISTER_GENERATOR("space", MakeStars);

}  // namespace assetgen
