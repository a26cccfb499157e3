/*
 * Turns a song's note lists into a mastered stereo buffer. RenderSong renders one channel at a
 * time into a mono scratch buffer through AddDrums or AddVoices, and MixChannel pans it into the
 * mix and feeds the mono echo and reverb sends. The effects run after the last channel, since they
 * need finished sends, and Master then sets the level, limits, fades and normalises. Drum and
 * voice positions both pass through Timing, so they share one swing.
 */
#include "tracker.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

namespace assetgen::music {
namespace {

using synth::Buffer;

constexpr double kCeilingDb = -1.5;  // leaves room for the overshoot MP3 coding adds to peaks
constexpr double kTargetRmsDb = -15.0;
constexpr double kMaxLimitingDb = 6.0;  // the loudness target never squeezes peaks by more than this
constexpr double kFadeSeconds = 1.5;
constexpr float kBrightSteps = 24;  // filter openings are rounded to 1/24 octave so notes repeat exactly

// Maps grid steps to sample positions. At 48000 Hz and 120 bpm a step lasts 48000 * 60 / 480 =
// 6000 samples; with a swing of 0.2, step 1 lands on 7200 while step 2 stays at 12000. A
// fractional step takes the shift of the whole step it lies in, so 1.5 becomes 10200.
struct Timing {
  double samples_per_step;
  double swing;
  size_t At(double step) const {
    const double whole = std::floor(step);
    const bool offbeat = static_cast<int64_t>(whole) % 2 != 0;
    return static_cast<size_t>(std::llround((step + (offbeat ? swing : 0.0)) * samples_per_step));
  }
};

void AddDrums(const Channel& ch, const Timing& tm, const KitSounds& kit, Buffer& out, double rate) {
  const size_t fade = static_cast<size_t>(0.005 * rate);
  for (const Note& n : ch.notes) {
    const Buffer& s = kit.at(static_cast<size_t>(n.pitch));
    const size_t start = tm.At(n.step);
    size_t len = s.size();
    // The end goes through At as well, so a shortened drum stops on the swung grid. The extra 5 ms
    // hold the fade-out; a sound that is shorter anyway keeps its own ending and gets no ramp.
    if (n.length > 0) len = std::min(len, tm.At(n.step + n.length) - start + fade);
    for (size_t i = 0; i < len && start + i < out.size(); ++i) {
      float g = n.velocity;
      if (len < s.size() && i + fade > len) g *= static_cast<float>(len - i) / static_cast<float>(fade);
      out[start + i] += s[i] * g;
    }
  }
}

void AddVoices(const Channel& ch, const Timing& tm, Buffer& out, double rate, uint64_t seed) {
  std::vector<Note> notes = ch.notes;
  std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.step < b.step; });
  std::vector<Voice> voices;
  for (const Note& n : notes) {
    const size_t start = tm.At(n.step), end = tm.At(n.step + n.length);
    // A slurred note adds a pitch change to the latest voice, as an offset from that voice's
    // start, and moves its gate; its own velocity and bright go unused. This relies on the sort
    // above. With no voice to join, it starts one.
    if (n.slur && !voices.empty()) {
      Voice& v = voices.back();
      v.pitches.push_back({start - v.start, n.pitch});
      v.gate = end - v.start;
      continue;
    }
    Voice v;
    v.start = start;
    v.gate = end - start;
    v.velocity = n.velocity;
    v.bright = std::round(n.bright * kBrightSteps) / kBrightSteps;
    v.pitches.push_back({0, n.pitch});
    voices.push_back(std::move(v));
  }
  // Like a sampler, a note that comes back with the same pitch, length and tone is rendered once
  // and replayed at its velocity (which only scales it); slurred runs are rendered each time.
  std::map<std::tuple<float, size_t, float>, Buffer> played;
  const size_t tail = static_cast<size_t>(std::ceil(ch.patch.release * rate)) + 64;
  for (size_t i = 0; i < voices.size(); ++i) {
    const Voice& v = voices[i];
    if (v.pitches.size() > 1) {
      RenderVoice(ch.patch, v, rate, out.data(), out.size(), seed * 7919 + i);
      continue;
    }
    // Comparing floats exactly works because bright was rounded: 0.49 and 0.51 both become 12/24 =
    // 0.5.
    auto key = std::make_tuple(v.pitches[0].pitch, v.gate, v.bright);
    auto it = played.find(key);
    if (it == played.end()) {
      Voice proto = v;
      proto.start = 0;
      proto.velocity = 1;
      Buffer b(v.gate + tail, 0.0f);
      RenderVoice(ch.patch, proto, rate, b.data(), b.size(), seed * 7919 + i);
      it = played.emplace(key, std::move(b)).first;
    }
    const Buffer& b = it->second;
    // The inner min keeps the subtraction from wrapping when a voice starts past the end: with
    // 1000 samples of output, start 900 leaves room for 100 and start 1200 for none.
    const size_t n = std::min(b.size(), out.size() - std::min(out.size(), v.start));
    for (size_t k = 0; k < n; ++k) out[v.start + k] += b[k] * v.velocity;
  }
}

// Two slowly swept delay taps, one per side: a chorus that widens a mono part.
float Tap(const Buffer& b, size_t i, double delay) {
  // Linear interpolation: i = 100 with a delay of 10.25 reads at 89.75, a quarter of b[89] plus
  // three quarters of b[90].
  double pos = static_cast<double>(i) - delay;
  if (pos < 0) return 0;
  auto k = static_cast<size_t>(pos);
  double frac = pos - static_cast<double>(k);
  float next = k + 1 < b.size() ? b[k + 1] : 0.0f;
  return static_cast<float>(b[k] * (1.0 - frac) + next * frac);
}

void MixChannel(const Channel& ch, const Buffer& b, Stereo& mix, Buffer& echo_send, Buffer& reverb_send, double rate) {
  // Constant-power pan scaled to unity at the centre: pan 0 gives both sides cos(pi/4) * sqrt(2) =
  // 1, full left gives 1.414 and 0.
  const double angle = (std::clamp(ch.pan, -1.0f, 1.0f) + 1.0) * synth::kPi / 4.0;
  const auto gl = static_cast<float>(std::cos(angle) * std::sqrt(2.0)), gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
  // Only the stretch where the channel sounds (plus the chorus's longest delay) needs mixing.
  size_t lo = 0, hi = b.size();
  while (lo < hi && b[lo] == 0.0f) ++lo;
  while (hi > lo && b[hi - 1] == 0.0f) --hi;
  hi = std::min(b.size(), hi + static_cast<size_t>(0.025 * rate));
  double dl = 0, dr = 0;
  for (size_t i = lo; i < hi; ++i) {
    float x = b[i] * ch.volume;
    float l = x * gl, r = x * gr;
    if (ch.width > 0) {
      // lo need not be a multiple of 32, so the first sample sets the delays too; they would
      // otherwise stay 0 until the next multiple.
      if (i == lo || i % 32 == 0) {  // the sweep is slow; refreshing it every 32 samples is plenty
        double t = static_cast<double>(i) / rate;
        dl = (0.012 + 0.004 * synth::FastSin(0.31 * t)) * rate;
        dr = (0.017 + 0.005 * synth::FastSin(0.23 * t + 0.27)) * rate;
      }
      // The taps skip the pan gains, so the chorus reaches both sides even when the dry sound sits
      // on one.
      l += ch.width * ch.volume * Tap(b, i, dl);
      r += ch.width * ch.volume * Tap(b, i, dr);
    }
    mix.left[i] += l;
    mix.right[i] += r;
  }
  for (auto [send, level] : {std::pair{&echo_send, ch.echo}, std::pair{&reverb_send, ch.reverb}}) {
    if (level == 0) continue;
    const float g = ch.volume * level;
    for (size_t i = lo; i < hi; ++i) (*send)[i] += b[i] * g;
  }
}

// Look-ahead peak limiter: the gain needed around each sample, held through a release and
// smoothed over the look-ahead window, so no sample ever exceeds the ceiling. It streams: the
// gain of sample i is known once sample i + look has been seen, and only earlier samples change.
void Limit(Stereo& s, float ceiling, double rate) {
  const size_t n = s.left.size(), look = static_cast<size_t>(0.002 * rate);
  auto need = [&](size_t j) {
    float p = std::max(std::fabs(s.left[j]), std::fabs(s.right[j]));
    return p > ceiling ? ceiling / p : 1.0f;
  };
  std::deque<std::pair<size_t, float>> window;  // rising minima of the need over [i - look, i + look]
  const double release = 1.0 - std::exp(-1.0 / (0.15 * rate));
  std::vector<float> ring(look + 1, 1.0f);
  double held = 1.0, sum = static_cast<double>(look + 1);
  for (size_t j = 0; j < n + look; ++j) {
    if (j < n) {
      const float v = need(j);
      while (!window.empty() && window.back().second >= v) window.pop_back();
      window.push_back({j, v});
    }
    if (j < look) continue;
    const size_t i = j - look;
    while (window.front().first + 2 * look < j) window.pop_front();
    // The gain drops at once to the lowest need in the window but climbs back towards 1 with a
    // time constant of 150 ms.
    held = std::min<double>(window.front().second, held + (1.0 - held) * release);
    const size_t slot = i % ring.size();
    sum += held - ring[slot];
    ring[slot] = static_cast<float>(held);
    // Averaging the last look + 1 held gains turns a sudden drop into a ramp. The min stops
    // rounding in the running sum from lifting the gain above 1.
    auto g = static_cast<float>(std::min(1.0, sum / static_cast<double>(ring.size())));
    s.left[i] *= g;
    s.right[i] *= g;
  }
}

void Master(Stereo& s, double rate, size_t music_end) {
  synth::OnePole dc_l, dc_r;
  dc_l.Set(20, rate);
  dc_r.Set(20, rate);
  for (size_t i = 0; i < s.left.size(); ++i) {
    s.left[i] = dc_l.High(s.left[i]);
    s.right[i] = dc_r.High(s.right[i]);
  }
  // Loudness is measured over the music itself, not the silent tail.
  double sum = 0;
  float peak = 0;
  for (size_t i = 0; i < music_end && i < s.left.size(); ++i) {
    sum += double{s.left[i]} * s.left[i] + double{s.right[i]} * s.right[i];
    peak = std::max({peak, std::fabs(s.left[i]), std::fabs(s.right[i])});
  }
  // Silent music leaves here, before the division by rms.
  if (peak <= 0) return;
  const double rms = std::sqrt(sum / (2.0 * static_cast<double>(std::max<size_t>(1, music_end))));
  const double ceiling = synth::DbToGain(kCeilingDb);
  // The second term caps the music's peak at -1.5 + 6 = 4.5 dB before limiting. Music at -30 dB
  // rms with a -6 dB peak asks for 15 dB but gets 10.5.
  const double gain = std::min(synth::DbToGain(kTargetRmsDb) / rms, ceiling * synth::DbToGain(kMaxLimitingDb) / peak);
  for (size_t i = 0; i < s.left.size(); ++i) {
    s.left[i] = static_cast<float>(s.left[i] * gain);
    s.right[i] = static_cast<float>(s.right[i] * gain);
  }
  Limit(s, static_cast<float>(ceiling), rate);
  const size_t fade = static_cast<size_t>(kFadeSeconds * rate);
  const size_t n = s.left.size();
  for (size_t i = 0; i < fade && i < n; ++i) {
    // Counted back from the end: i = 0 gives gain 0, so the last sample is exact silence, and i =
    // fade / 2 gives 0.5.
    auto g = static_cast<float>(0.5 - 0.5 * std::cos(synth::kPi * static_cast<double>(i) / static_cast<double>(fade)));
    s.left[n - 1 - i] *= g;
    s.right[n - 1 - i] *= g;
  }
  // Measured after the fade, so the final peak lands on the ceiling whether that raises or lowers
  // the level. One gain for both sides keeps the stereo balance.
  const float top = std::max(synth::Peak(s.left), synth::Peak(s.right));
  if (top > 0) {
    auto g = static_cast<float>(ceiling / top);
    for (size_t i = 0; i < n; ++i) {
      s.left[i] *= g;
      s.right[i] *= g;
    }
  }
}

}  // namespace

Stereo RenderSong(const Song& song, double rate) {
  const Timing tm{rate * 60.0 / (song.bpm * 4.0), song.swing};
  const size_t music_end = tm.At(song.steps);
  const size_t size = music_end + static_cast<size_t>(song.tail_seconds * rate);
  const KitSounds kit = MakeKit(song.kit, rate, 32 * tm.samples_per_step / rate);
  Stereo mix{Buffer(size, 0.0f), Buffer(size, 0.0f)};
  Buffer echo_send(size, 0.0f), reverb_send(size, 0.0f);
  Buffer b(size);
  for (size_t c = 0; c < song.channels.size(); ++c) {
    const Channel& ch = song.channels[c];
    // The channels share b, so the previous one must be wiped or it would be mixed again.
    std::fill(b.begin(), b.end(), 0.0f);
    if (ch.drums) {
      AddDrums(ch, tm, kit, b, rate);
    } else {
      AddVoices(ch, tm, b, rate, c + 1);
    }
    MixChannel(ch, b, mix, echo_send, reverb_send, rate);
  }
  synth::Echo el(static_cast<size_t>(song.echo_left * tm.samples_per_step), song.echo_feedback, 4000, rate);
  synth::Echo er(static_cast<size_t>(song.echo_right * tm.samples_per_step), song.echo_feedback, 4000, rate);
  synth::Reverb reverb(rate, song.room, song.damp);
  for (size_t i = 0; i < size; ++i) {
    float l = el.Process(echo_send[i]), r = er.Process(echo_send[i]);
    mix.left[i] += l;
    mix.right[i] += r;
    // Part of the echo goes into the reverb too, so the repeats get the same room as the notes.
    reverb.Process(reverb_send[i] + 0.3f * (l + r), mix.left[i], mix.right[i]);
  }
  b = Buffer();
  echo_send = Buffer();
  reverb_send = Buffer();
  Master(mix, rate, music_end);
  return mix;
}

}  // namespace assetgen::music
