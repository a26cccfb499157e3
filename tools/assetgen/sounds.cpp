// The sound list: every effect the game plays, synthesised at 22050 Hz, 16-bit mono, each
// normalised to -1 dBFS (the game balances them with its volume offsets). Effects that the game
// re-triggers every few ticks are kept short and soft-edged so that their repeats do not pile up.
#include <array>
#include <filesystem>
#include <functional>

#include "assetgen.h"
#include "platform/binary_io.h"
#include "platform/dxw_format.h"
#include "sfx_kit.h"

namespace assetgen {
namespace {

using namespace sfx;
using synth::ExpLerp;
using synth::FadeEdges;
using synth::kPi;
using synth::NoteHz;
using synth::Osc;
using synth::Rng;
using synth::Svf;

// Linear fall to zero over the last `edge` seconds of a tone `length` long.
double Tail(double t, double length, double edge) { return t > length - edge ? std::max(0.0, (length - t) / edge) : 1.0; }

// A bell: a sine with a light FM shimmer and a soft inharmonic partial.
Buffer Bell(double hz, double seconds, double tau) {
  // The oscillators stand outside the lambda so that their phase carries on from sample to sample.
  // Made inside it, they would restart each time and give no tone.
  Osc carrier, mod, partial;
  return Render(seconds, [&](double t) {
    double shimmer = 0.15 * std::exp(-t / 0.06) * mod.Sine(Increment(hz * 2.0));
    // The partial at 2.76 times the pitch fades with 0.4 of the main decay time, so the strike
    // sounds metallic and the ring that follows nearly pure.
    double v = carrier.SinePm(Increment(hz), shimmer) + 0.22 * std::exp(-t / (tau * 0.4)) * partial.Sine(Increment(hz * 2.76));
    // An exponential decay never quite reaches zero, so Tail brings the last 20 ms down to it and
    // the sample does not end in a click.
    return v * Hit(t, 0.0015, tau) * Tail(t, seconds, 0.02);
  });
}

// A plucked square with a closing filter: the game's "note" voice for jingles.
Buffer Pluck(double hz, double seconds, double tau) {
  Osc sq, sine;
  Svf f;
  return Render(seconds, [&](double t) {
    // The cutoff follows the note: it starts at 7.5 times the pitch and settles towards 1.5 times.
    // For note 84, about 1047 Hz, that is roughly 7850 Hz falling towards 1570 Hz.
    f.Set(hz * (1.5 + 6.0 * std::exp(-t / 0.05)), 0.8, kRate);
    double v = 0.6 * f.Process(sq.Pulse(Increment(hz), 0.5)).low + 0.4 * sine.Sine(Increment(hz));
    return v * Hit(t, 0.0015, tau) * Tail(t, seconds, 0.02);
  });
}

// Struck metal: inharmonic partials that die away faster the higher they are, over a noise tick.
Buffer Metal(std::initializer_list<double> partials, double seconds, double tau, uint64_t seed) {
  // One oscillator per partial, matched by index k in the loop below, so that each frequency keeps
  // its own phase.
  std::vector<Osc> osc(partials.size());
  Rng rng(seed);
  Svf hp;
  hp.Set(2500, 0.7, kRate);
  return Render(seconds, [&](double t) {
    double v = 0;
    size_t k = 0;
    for (double hz : partials) {
      // Partial k decays with tau / (1 + 0.45k) and starts at 1 / (1 + 0.3k). With Armor's tau of
      // 0.12, the sixth partial (k = 5) has a decay time of about 0.037 s and a level of 0.4.
      v += osc[k].Sine(Increment(hz)) * std::exp(-t / (tau / (1.0 + 0.45 * static_cast<double>(k)))) / (1.0 + 0.3 * k);
      ++k;
    }
    v += 0.8 * hp.Process(rng.Bipolar()).high * Hit(t, 0.0005, 0.006);
    return v * std::min(1.0, t / 0.0008) * Tail(t, seconds, 0.015);
  });
}

// A falling sine: the low body of hits, thumps and blasts.
Buffer Thump(double from_hz, double to_hz, double sweep, double seconds, double tau) {
  Osc o;
  return Render(seconds, [&](double t) {
    // Callers pass a sweep shorter than the sound, so t / sweep goes past 1 and what ExpLerp
    // returns there sets the pitch of the remainder.
    return o.Sine(Increment(ExpLerp(from_hz, to_hz, t / sweep))) * Hit(t, 0.0015, tau) * Tail(t, seconds, 0.01);
  });
}

// Fills a list position that has no effect of its own, so that the later sounds keep their
// numbers. It goes through Normalise like the others, which therefore meets a peak of zero here.
Buffer Silence() { return Buffer(Frames(0.05), 0.0f); }

Buffer Satellite() {
  Buffer b;
  const double notes[3] = {84, 88, 91};  // C E G, rising
  // b starts empty and grows as the notes are layered in. They start 80 ms apart but last 300 ms
  // or more, so they ring over one another; the longer last one ends at 0.5 s.
  for (int i = 0; i < 3; ++i) Layer(b, Bell(NoteHz(notes[i]), i == 2 ? 0.34 : 0.3, i == 2 ? 0.12 : 0.08), 0.08 * i);
  return b;
}

Buffer ExplosionSmall() {
  Rng rng(1);
  Svf f;
  float crackle = 0;
  Buffer b = Render(0.25, [&](double t) {
    f.Set(ExpLerp(7000, 300, t / 0.2), 0.9, kRate);
    double n = f.Process(rng.Bipolar()).low * Hit(t, 0.001, 0.05);
    // Each sample has a small chance of starting a new click, otherwise the last one shrinks by a
    // quarter. At 22050 Hz a chance of 0.01 means about 220 clicks a second at first, thinning out
    // as the exponential falls. The fixed seed and the order of the draws decide the pattern, so
    // reordering them changes the sound.
    crackle = rng.Unit() < 0.01 * std::exp(-t / 0.07) ? rng.Bipolar() : crackle * 0.75f;
    return 1.4 * n + 0.25 * crackle;
  });
  Layer(b, Thump(170, 45, 0.1, 0.2, 0.04), 0, 0.7);
  // The fade comes after the thump is mixed in and takes the place of Tail, which this recipe does
  // not use.
  FadeEdges(b, 0, Frames(0.02));
  return b;
}

Buffer ExplosionBig() {
  Rng rng(2);
  Svf f;
  Osc sub;
  float crackle = 0;
  Buffer b = Render(0.9, [&](double t) {
    f.Set(ExpLerp(4000, 110, t / 0.75), 0.8, kRate);
    // Two envelopes add up: a sharp blast, and a quieter bed that swells over 50 ms and dies more
    // slowly, leaving a rumble once the blast has gone.
    double env = Hit(t, 0.002, 0.22) + 0.35 * std::exp(-t / 0.45) * std::min(1.0, t / 0.05);
    double noise = 2.5 * f.Process(rng.Bipolar()).low * env;
    double low = sub.Sine(Increment(ExpLerp(85, 36, t / 0.6))) * Hit(t, 0.003, 0.3);
    crackle = rng.Unit() < 0.012 * std::exp(-t / 0.3) ? rng.Bipolar() : crackle * 0.8f;
    // tanh squeezes noise and sub-bass together for a dense, overdriven body. The crackle is added
    // outside it so that its clicks are not flattened.
    return std::tanh(2.0 * (noise + 0.6 * low)) + 0.15 * crackle * env;
  });
  FadeEdges(b, 0, Frames(0.1));
  return b;
}

Buffer Energy() {
  Osc a, b;
  return Render(0.4, [&](double t) {
    // The pitch rises from 280 to 1400 Hz with a 2 % wobble 28 times a second; the second voice
    // stays a fifth above, at 1.5 times.
    double hz = ExpLerp(280, 1400, t / 0.4) * (1.0 + 0.02 * std::sin(2 * kPi * 28 * t));
    double v = 0.65 * a.Triangle(Increment(hz)) + 0.35 * b.Sine(Increment(hz * 1.5));
    return v * std::min(1.0, t / 0.004) * Tail(t, 0.4, 0.12);
  });
}

Buffer Wings() {
  Rng rng(5);
  Svf f;
  Osc tone;
  return Render(0.5, [&](double t) {
    f.Set(ExpLerp(350, 3800, t / 0.5), 1.8, kRate);
    // The level slopes from 1 to 0.4 over the whole length, and Tail closes the last 120 ms on top
    // of that.
    double env = std::min(1.0, t / 0.008) * (1.0 - 0.6 * t / 0.5) * Tail(t, 0.5, 0.12);
    double whoosh = 2.0 * f.Process(rng.Bipolar()).band;
    return (whoosh + 0.4 * tone.Sine(Increment(ExpLerp(400, 1000, t / 0.45)))) * env;
  });
}

Buffer Engine() {
  Osc p, s;
  Svf f;
  return Render(0.5, [&](double t) {
    // The revs climb quickly and then level off: 45 Hz at the start, about 118 Hz after 0.16 s,
    // nearing 160 Hz. The filter opens on a similar curve, so the tone brightens as the pitch
    // rises.
    double hz = 45 + 115 * (1.0 - std::exp(-t / 0.16));
    f.Set(300 + 2600 * (1.0 - std::exp(-t / 0.2)), 2.0, kRate);
    double v = 0.6 * p.Pulse(Increment(hz), 0.35) + 0.6 * s.Saw(Increment(hz * 0.5));
    double growl = 0.8 + 0.2 * std::sin(2 * kPi * hz * 0.25 * t);  // uneven firing
    return std::tanh(1.2 * f.Process(static_cast<float>(v)).low) * growl * std::min(1.0, t / 0.005) * Tail(t, 0.5, 0.1);
  });
}

Buffer MenuMove() {
  Osc o;
  Svf f;
  // This cutoff does not move, so it is set once here; recipes with a sweeping filter call Set for
  // every sample instead.
  f.Set(4000, 0.7, kRate);
  return Render(0.05, [&](double t) {
    double v = f.Process(o.Pulse(Increment(ExpLerp(1250, 950, t / 0.05)), 0.5)).low;
    return v * Hit(t, 0.001, 0.014) * Tail(t, 0.05, 0.005);
  });
}

Buffer Money() {
  Osc a, b;
  Svf f;
  f.Set(5000, 0.7, kRate);
  return Render(0.3, [&](double t) {
    double hz = t < 0.07 ? NoteHz(83) : NoteHz(88);  // B5 then E6, the classic coin
    double v = 0.55 * f.Process(a.Pulse(Increment(hz), 0.5)).low + 0.45 * b.Sine(Increment(hz * 2));
    // The first note holds full level and the second decays from full level, so the envelope has
    // no step at 0.07 s. The oscillators run on through the change, and only the pitch jumps.
    double env = t < 0.07 ? std::min(1.0, t / 0.001) : std::exp(-(t - 0.07) / 0.08);
    return v * env * Tail(t, 0.3, 0.02);
  });
}

Buffer Weapon() {
  // "cha-chunk": a light latch, a short slide, then the heavy lock.
  Buffer b = Metal({1830, 2710, 3950, 5200}, 0.08, 0.03, 10);
  Rng rng(11);
  Svf f;
  Buffer slide = Render(0.14, [&](double t) {
    f.Set(ExpLerp(1200, 3200, t / 0.14), 2.5, kRate);
    // The half sine is zero at both ends and highest at 0.07 s, so the slide needs no separate
    // fade.
    return f.Process(rng.Bipolar()).band * std::sin(kPi * t / 0.14);
  });
  Layer(b, slide, 0.05, 0.5);
  // The slide runs from 0.05 to 0.19 s and the lock lands at 0.2 s. The thump must keep the same
  // start time as this metal, or the two are heard as separate hits.
  Layer(b, Metal({760, 1320, 2210, 3170}, 0.18, 0.06, 12), 0.2);
  Layer(b, Thump(220, 90, 0.05, 0.12, 0.035), 0.2, 0.8);
  return b;
}

Buffer Armor() {
  Buffer b = Metal({190, 463, 781, 1130, 1602, 2240}, 0.4, 0.12, 13);
  Layer(b, Thump(110, 55, 0.08, 0.3, 0.06), 0, 1.0);
  return b;
}

Buffer Alarm() {
  Osc o, s;
  Svf f;
  f.Set(2000, 0.7, kRate);
  return Render(0.5, [&](double t) {
    double hz = t < 0.25 ? 988 : 740;
    // The gates are open from 0 to 0.23 s and from 0.25 to 0.48 s. The pitch changes at 0.25 s,
    // inside the silence between them, so the jump is not heard.
    double gate = Gate(t, 0, 0.23, 0.004) + Gate(t, 0.25, 0.23, 0.004);
    double v = 0.5 * f.Process(o.Pulse(Increment(hz), 0.5)).low + 0.5 * s.Sine(Increment(hz));
    return v * gate;
  });
}

// Played on every tick of a contact: a short thud over a crunch of noise, so that a stream of
// plays (one per 18 ms) grinds like scraping metal instead of droning on one pitch.
Buffer Impact() {
  Rng rng(13);
  Svf f;
  f.Set(1500, 0.7, kRate);
  Buffer b = Thump(150, 55, 0.05, 0.1, 0.02);
  // Works in place on the finished thump so that thud and crunch pass through the same tanh and
  // merge into one sound.
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double crunch = f.Process(rng.Bipolar()).low * sfx::Hit(t, 0.0005, 0.018);
    // The 0.1 given to Tail repeats the length passed to Thump above; change both together or the
    // fade misses the end.
    b[i] = static_cast<float>(std::tanh(1.5 * (0.7 * b[i] + 1.2 * crunch)) * Tail(t, 0.1, 0.01));
  }
  return b;
}

Buffer MenuSelect() {
  Osc o, s;
  Svf f;
  f.Set(4500, 0.7, kRate);
  return Render(0.15, [&](double t) {
    double hz = t < 0.055 ? 784 : 1175;  // up a fifth: "yes"
    // The first note closes at 52 ms, just before the pitch changes at 55 ms. The second counts
    // its time from there, so it gets an attack of its own.
    double env = t < 0.055 ? Gate(t, 0, 0.052, 0.001) : sfx::Hit(t - 0.055, 0.002, 0.04) * Tail(t, 0.15, 0.01);
    return (0.6 * f.Process(o.Pulse(Increment(hz), 0.5)).low + 0.4 * s.Sine(Increment(hz))) * env;
  });
}

// Repeats every 15 ticks (270 ms): a steady hum whose fade-out overlaps the next play's fade-in,
// so back-to-back plays join without a gap or a click.
Buffer Shield() {
  Osc saw, pulse, wobble;
  Svf f;
  Rng rng(15);
  float crackle = 0;
  return Render(0.3, [&](double t) {
    // The cutoff swings between 600 and 1600 Hz 23 times a second; the 46 Hz tremolo below runs at
    // exactly twice that rate.
    f.Set(1100 + 500 * wobble.Sine(Increment(23)), 3.0, kRate);
    double v = 0.6 * saw.Saw(Increment(98)) + 0.4 * pulse.Pulse(Increment(196), 0.3);
    crackle = rng.Unit() < 0.004 ? rng.Bipolar() : crackle * 0.6f;
    double hum = f.Process(static_cast<float>(v)).low * (0.85 + 0.15 * std::sin(2 * kPi * 46 * t));
    // Plays overlap by 30 ms. This one starts fading at 0.26 s, the next begins at 0.27 s and is
    // at full level by 0.28 s, when this one is at half. Changing the length or either fade upsets
    // that join.
    return (hum + 0.25 * crackle) * std::min(1.0, t / 0.01) * Tail(t, 0.3, 0.04);
  });
}

// Re-triggered every 90 ms for as long as a beam stands: a mid-range buzz, not a shriek.
Buffer Laser() {
  Osc saw, whine;
  Svf f;
  f.Set(3200, 1.2, kRate);
  return Render(0.09, [&](double t) {
    double buzz = f.Process(saw.Saw(Increment(ExpLerp(190, 150, t / 0.09)))).low;
    double w = 0.3 * whine.Sine(Increment(ExpLerp(1500, 1100, t / 0.09)));
    // The sound is as long as the gap between plays, so one play's fade to zero meets the next
    // one's rise from zero.
    return (buzz + w) * std::min(1.0, t / 0.002) * Tail(t, 0.09, 0.02);
  });
}

Buffer LevelExit() {
  Rng rng(20);
  Svf noise_f, tone_f;
  Osc a, b;
  return Render(1.2, [&](double t) {
    double u = t / 1.2;
    noise_f.Set(ExpLerp(180, 6000, u), 2.2, kRate);
    double hz = ExpLerp(110, 880, u);
    // The filter follows the tone at three times its pitch, from 330 to 2640 Hz, so the timbre
    // stays alike over the three-octave climb.
    tone_f.Set(hz * 3, 0.8, kRate);
    double whoosh = 1.6 * noise_f.Process(rng.Bipolar()).band;
    double tone = 0.5 * tone_f.Process(a.Saw(Increment(hz))).low + 0.25 * b.Sine(Increment(hz * 2));
    return (whoosh + tone) * std::min(1.0, t / 0.003) * (0.6 + 0.4 * u) * Tail(t, 1.2, 0.2);
  });
}

Buffer Cells() {
  Osc a, b;
  Buffer blip = Render(0.17, [&](double t) {
    double hz = ExpLerp(520, 1040, t / 0.12);
    return (0.7 * a.Sine(Increment(hz)) + 0.3 * b.Triangle(Increment(hz))) * sfx::Hit(t, 0.003, 0.06) * Tail(t, 0.17, 0.02);
  });
  // Works on a copy, leaving blip unchanged as the source of the echo. The echo enters at 0.13 s,
  // 40 ms before the first blip ends, and stretches the sound to 0.3 s.
  Buffer out = blip;
  Layer(out, blip, 0.13, 0.4);
  return out;
}

Buffer Swarm() {
  Osc sq, saw;
  Svf f;
  f.Set(3500, 0.8, kRate);
  return Render(0.8, [&](double t) {
    // The raised cosine starts at 500 Hz, peaks at 950 Hz at 0.2 and 0.6 s, and is back at 500 Hz
    // at 0.4 and 0.8 s.
    double hz = 500 + 450 * (0.5 - 0.5 * std::cos(2 * kPi * t / 0.4));  // two sweeps up and down
    hz *= 1.0 + 0.01 * std::sin(2 * kPi * 7 * t);
    double v = 0.6 * sq.Pulse(Increment(hz), 0.5) + 0.4 * saw.Saw(Increment(hz));
    return f.Process(static_cast<float>(v)).low * std::min(1.0, t / 0.005) * Tail(t, 0.8, 0.08);
  });
}

Buffer Thief() {
  Osc a, b;
  return Render(0.12, [&](double t) {
    // Both pieces meet at 3400 Hz at 0.07 s, so the chirp turns over without a jump, and 0.07 +
    // 0.05 makes up the full 0.12 s.
    double hz = t < 0.07 ? ExpLerp(1900, 3400, t / 0.07) : ExpLerp(3400, 3000, (t - 0.07) / 0.05);
    double v = 0.85 * a.Sine(Increment(hz)) + 0.15 * b.Sine(Increment(hz * 2));
    return v * sfx::Hit(t, 0.002, 0.035) * Tail(t, 0.12, 0.01);
  });
}

Buffer Bomb() {
  Rng rng(25);
  Svf hp;
  hp.Set(2500, 0.7, kRate);
  Buffer b = Thump(130, 38, 0.15, 0.5, 0.1);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The hiss takes 30 ms to swell, which lets the thump be heard first.
    double hiss = 0.5 * hp.Process(rng.Bipolar()).high * std::min(1.0, t / 0.03) * std::exp(-t / 0.18);
    // The fade is applied after tanh, and its 0.5 must match the length given to Thump.
    b[i] = static_cast<float>(std::tanh(1.8 * (b[i] + hiss)) * Tail(t, 0.5, 0.03));
  }
  return b;
}

Buffer Tracer() {
  Rng rng(26);
  Svf band, low;
  low.Set(400, 0.7, kRate);
  Osc whistle;
  return Render(0.4, [&](double t) {
    band.Set(ExpLerp(1800, 3200, t / 0.4), 0.9, kRate);
    double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.2);
    double hiss = band.Process(rng.Bipolar()).band;
    // Hiss and rumble draw from one generator in separate statements, which fixes the order of the
    // draws. The rumble's own decay multiplies with env, giving a combined time constant of 0.075
    // s, so it is gone well before the hiss.
    double rumble = 0.6 * low.Process(rng.Bipolar()).low * std::exp(-t / 0.12);
    double w = 0.12 * whistle.Sine(Increment(ExpLerp(900, 1400, t / 0.4)));
    return (hiss + rumble + w) * env * Tail(t, 0.4, 0.03);
  });
}

Buffer Shot() {
  Osc o;
  Svf f;
  f.Set(5500, 0.8, kRate);
  return Render(0.15, [&](double t) {
    double v = f.Process(o.Pulse(Increment(ExpLerp(1700, 320, t / 0.13)), 0.3)).low;
    return v * sfx::Hit(t, 0.001, 0.045) * Tail(t, 0.15, 0.015);
  });
}

Buffer ShotUpgraded() {
  Osc a, b, sub;
  Svf f;
  f.Set(4000, 1.0, kRate);
  return Render(0.18, [&](double t) {
    double hz = ExpLerp(1100, 200, t / 0.16);
    // The second saw is 1.2 % sharp, so the pair beats about 13 times a second at 1100 Hz and
    // slower as the pitch falls. The sub pulse adds weight an octave below.
    double v = 0.5 * a.Saw(Increment(hz)) + 0.5 * b.Saw(Increment(hz * 1.012)) + 0.6 * sub.Pulse(Increment(hz * 0.5), 0.5);
    return std::tanh(1.3 * f.Process(static_cast<float>(v)).low) * sfx::Hit(t, 0.0015, 0.06) * Tail(t, 0.18, 0.015);
  });
}

Buffer Pierce() {
  Osc a, b;
  Svf f;
  f.Set(7000, 0.7, kRate);
  const int notes[6] = {72, 76, 79, 84, 88, 91};
  return Render(0.5, [&](double t) {
    // Each note lasts 40 ms, so t = 0.1 gives index 2, note 79. The cap holds the last note from
    // 0.2 s to the end instead of reading past the table.
    int idx = std::min(5, static_cast<int>(t / 0.04));
    double hz = NoteHz(notes[idx]) * (1.0 + (t > 0.24 ? 0.006 * std::sin(2 * kPi * 6 * t) : 0.0));
    // Each of the first five notes sinks from 1 to 0.7 and the next jumps back to 1, which marks
    // the steps of the run. The held last note is left level, and its decay starts at 0.24 s.
    double accent = 1.0 - 0.3 * std::fmod(t / 0.04, 1.0) * (idx < 5 ? 1.0 : 0.0);
    double v = 0.5 * a.Pulse(Increment(hz), 0.25) + 0.5 * b.Pulse(Increment(hz * 1.006), 0.25);
    double env = std::min(1.0, t / 0.002) * (t < 0.24 ? 1.0 : std::exp(-(t - 0.24) / 0.09));
    return f.Process(static_cast<float>(v)).low * accent * env * Tail(t, 0.5, 0.02);
  });
}

Buffer Turbulence() {
  Osc a, b;
  return Render(0.6, [&](double t) {
    double hz = ExpLerp(880, 170, t / 0.6) * (1.0 + 0.12 * std::sin(2 * kPi * 9 * t));
    double v = 0.7 * a.Triangle(Increment(hz)) + 0.3 * b.Sine(Increment(hz * 2));
    return v * std::min(1.0, t / 0.005) * Tail(t, 0.6, 0.1);
  });
}

// The pill jingle, transposed up per pill held; the third adds a top note to close the set.
Buffer Pill(int held) {
  // Roots are 81, 85 and 88 for one, two and three pills; any other value counts as three. The
  // steps below add the fifth and the octave, so two pills play 85, 92 and 97.
  const double root = 81 + (held == 1 ? 0 : held == 2 ? 4 : 7);
  Buffer b;
  const double steps[3] = {0, 7, 12};
  for (int i = 0; i < 3; ++i) Layer(b, Pluck(NoteHz(root + steps[i]), i == 2 ? 0.28 : 0.12, i == 2 ? 0.1 : 0.05), 0.06 * i);
  if (held == 3) Layer(b, Bell(NoteHz(root + 12), 0.25, 0.08), 0.18, 0.7);
  return b;
}

// One note per letter, a scale step higher each; the fifth letter closes with a fanfare.
Buffer Letter(int held) {
  const double steps[4] = {0, 2, 4, 5};
  // held must be at least 1, since it indexes the table less one: the fourth letter plays 84 + 5 =
  // 89. Values of 5 and above go on to the fanfare.
  if (held < 5) return Pluck(NoteHz(84 + steps[held - 1]), 0.25, 0.08);
  Buffer b;
  const double run[3] = {79, 84, 88};  // G5 C6 E6, then a C major chord with G6 on top
  for (int i = 0; i < 3; ++i) Layer(b, Pluck(NoteHz(run[i]), 0.14, 0.06), 0.07 * i, 0.7);
  const double chord[3] = {84, 88, 91};
  for (double n : chord) {
    // Each chord note gets fresh oscillators and is layered as a voice of its own. All three start
    // at 0.21 s, one step after the last note of the run.
    Osc a, c;
    Layer(b, Render(0.7, [&](double t) {
      // The vibrato grows over the first 0.2 s, so the chord starts steady and then begins to
      // sing.
      double hz = NoteHz(n) * (1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.2));
      return (0.5 * a.Saw(Increment(hz)) * 0.4 + 0.6 * c.Sine(Increment(hz))) * sfx::Hit(t, 0.01, 0.35) * Tail(t, 0.7, 0.1);
    }), 0.21, n == 91 ? 0.9 : 0.55);
  }
  return b;
}

// A recipe's position is its sound number, so new sounds go at the end or in place of a silence.
// The count must match too: too many entries do not compile, while too few leave empty functions
// that throw when MakeSounds calls them.
std::array<std::function<Buffer()>, 39> Items() {
  auto silence = [] { return Silence(); };
  return {Satellite, ExplosionSmall, ExplosionBig, silence, Energy, Wings, Engine, silence, MenuMove, Money,
          Weapon, Armor, Alarm, Impact, MenuSelect, Shield, silence, silence, silence, Laser,
          LevelExit, Cells, silence, Swarm, Thief, Bomb, Tracer, Shot, Pierce, Turbulence,
          [] { return Pill(1); }, [] { return Pill(2); }, [] { return Pill(3); },
          [] { return Letter(1); }, [] { return Letter(2); }, [] { return Letter(3); }, [] { return Letter(4); },
          [] { return Letter(5); }, ShotUpgraded};
}

void MakeSounds(const Output& out) {
  std::vector<platform::dxw::WaveData> waves;
  for (const auto& make : Items()) {
    Buffer b = make();
    // Each sound is scaled to the same peak, so only the balance between the layers inside a
    // recipe matters, not its overall gain.
    synth::Normalise(b, -1.0);
    waves.push_back({static_cast<uint32_t>(kRate), 1, synth::ToPcm16(b)});
  }
  // The path is joined without a separator, so out.root must already end in one. The folder is
  // made before the file is written into it.
  std::filesystem::create_directories(out.root + "sound");
  platform::WriteWholeFile(out.root + "sound/dxwave.dxw", platform::dxw::Encode(waves));
}

}  // namespace

REGISTER_GENERATOR("sounds", MakeSounds);

}  // namespace assetgen
