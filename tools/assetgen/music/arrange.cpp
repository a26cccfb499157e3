/*
 * Builds a song section by section: Arrange feeds each section to one Arranger and then takes the
 * finished song. For a section, Add first sets the start, length and transposed chords, because
 * the part writers read them from members; these pick pitches from the chords or melody text and
 * place notes through Put. Velocity jitter comes from one generator with a fixed seed, and pad and
 * comp voicings carry over between sections, so the order of sections and parts affects the
 * result.
 */
#include "arrange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "notation.h"

namespace assetgen::music {
namespace {

// The remainder keeps the sign of v in C++, so -33 gives -9 first and 3 after the correction.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// The lowest MIDI note of pitch class pc at or above floor.
int Above(int pc, int floor) { return floor + Mod12(pc - floor); }

bool HasTone(const Chord& c, int pitch) {
  for (int t : c.tones) {
    if (Mod12(c.root + t) == Mod12(pitch)) return true;
  }
  return false;
}

// A closed voicing of the chord inside [floor, ceiling], moving as little as possible from prev.
std::vector<int> Voice(const Chord& c, int floor, int ceiling, const std::vector<int>& prev) {
  // Tones an octave apart share a pitch class and are kept once, so a voicing can have fewer notes
  // than the chord has tones.
  std::vector<int> pcs;
  for (int t : c.tones) {
    int pc = Mod12(c.root + t);
    if (std::find(pcs.begin(), pcs.end(), pc) == pcs.end()) pcs.push_back(pc);
  }
  std::vector<int> best;
  double best_cost = 1e9;
  // Tries each pitch class as the lowest note, at its first place above the floor and an octave
  // higher, stacking the others closely on top. With C major, floor 53, ceiling 74 and no previous
  // voicing, the target mean is 63.5: 60 64 67 costs about 0.5 and beats 55 60 64 at about 11.5.
  for (size_t k = 0; k < pcs.size(); ++k) {
    for (int shift = 0; shift <= 12; shift += 12) {
      std::vector<int> v{Above(pcs[k], floor) + shift};
      for (size_t j = 1; j < pcs.size(); ++j) v.push_back(Above(pcs[(k + j) % pcs.size()], v.back() + 1));
      double over = std::max(0, v.back() - ceiling);
      double cost = 100.0 * over;
      // Voicings of equal size are compared note by note. Otherwise the distance between the means
      // is multiplied by the note count, which keeps it on the same scale as that sum.
      if (prev.size() == v.size()) {
        for (size_t j = 0; j < v.size(); ++j) cost += std::abs(v[j] - prev[j]);
      } else {
        double mean = 0, target = prev.empty() ? (floor + ceiling) / 2.0 : 0;
        for (int p : v) mean += p;
        mean /= static_cast<double>(v.size());
        if (!prev.empty()) {
          for (int p : prev) target += p;
          target /= static_cast<double>(prev.size());
        }
        cost += std::fabs(mean - target) * static_cast<double>(v.size());
      }
      if (cost < best_cost) best_cost = cost, best = v;
    }
  }
  return best;
}

class Arranger {
 public:
  explicit Arranger(const Style& style) : style_(style), rng_(0x5eed) {
    song_.bpm = style.bpm;
    song_.swing = style.swing;
    song_.kit = style.kit;
    song_.echo_left = style.echo_left;
    song_.echo_right = style.echo_right;
    song_.echo_feedback = style.echo_feedback;
    song_.room = style.room;
    song_.damp = style.damp;
    song_.tail_seconds = style.tail_seconds;
    song_.channels.resize(kChannelCount);
    // Indexed by channel number, so the order must match ArrangedChannel; the drum test below also
    // needs the drum channels to come last in that enum.
    const Role* roles[kChannelCount] = {&style.lead, &style.lead2, &style.bass, &style.arp, &style.pad,
                                        &style.comp, &style.kick, &style.snare, &style.hats, &style.cymbals};
    for (int i = 0; i < kChannelCount; ++i) {
      Channel& ch = song_.channels[i];
      ch.patch = roles[i]->patch;
      ch.drums = i >= kKickCh;
      ch.volume = roles[i]->volume;
      ch.pan = roles[i]->pan;
      ch.width = roles[i]->width;
      ch.echo = roles[i]->echo;
      ch.reverb = roles[i]->reverb;
    }
  }

  void Add(const Section& s) {
    sec_ = &s;
    start_ = song_.steps;
    length_ = s.bars * 16.0;
    chords_ = ParseChords(s.chords);
    if (chords_.empty()) throw std::runtime_error("music: a section without chords");
    chord_cycle_ = chords_.back().step + chords_.back().length;
    // Chords are reduced to pitch classes, since each part picks its own octave; melodies get the
    // full transposition as a shift instead.
    for (Chord& c : chords_) {
      c.root = Mod12(c.root + s.transpose);
      c.bass = Mod12(c.bass + s.transpose);
    }
    if (!s.lead.empty()) Melodic(kLeadCh, s.lead, s.transpose + 12 * s.lead_octave);
    if (!s.lead2.empty()) {
      Melodic(kLead2Ch, s.lead2, s.transpose);
    } else if (s.harmony != 0 && !s.lead.empty()) {
      Harmony(s.transpose + 12 * s.lead_octave);
    }
    if (s.bass > 0) Bass(Pattern(style_.bass_lines, s.bass));
    if (s.arp > 0) Arp(Pattern(style_.arp_lines, s.arp));
    if (s.comp > 0) Comp(Pattern(style_.comp_lines, s.comp));
    if (s.pad) Pad();
    Drums();
    song_.steps += length_;
  }

  Song Take() { return std::move(song_); }

 private:
  static const std::string& Pattern(const std::vector<std::string>& list, int number) {
    if (number < 1 || static_cast<size_t>(number) > list.size()) throw std::runtime_error("music: no such pattern");
    // Walk takes positions modulo the pattern size, so an empty pattern would divide by zero.
    if (list[number - 1].empty()) throw std::runtime_error("music: an empty pattern");
    return list[number - 1];
  }

  const Chord& ChordAt(double rel) const {
    // The progression repeats: with two chords of 16 steps the cycle is 32, and step 40 falls on
    // step 8, in the first chord.
    double at = std::fmod(rel, chord_cycle_);
    for (const Chord& c : chords_) {
      if (at < c.step + c.length) return c;
    }
    return chords_.back();
  }
  double Lift(double rel) const { return sec_->lift_from + (sec_->lift_to - sec_->lift_from) * rel / length_; }
  float Level(float v) const { return v * sec_->level; }
  void Put(int ch, double rel, double len, double pitch, float velocity, float bright = 0, bool slur = false) {
    // Parts may repeat past the section's end and rely on this to drop late notes and shorten
    // those that would ring into the next section.
    if (rel < 0 || rel >= length_) return;
    if (len > 0) len = std::min(len, length_ - rel);  // drum hits have no length
    song_.channels[ch].notes.push_back(
        {start_ + rel, len, static_cast<float>(pitch), Level(velocity), bright, slur});
  }

  void Melodic(int ch, const std::string& text, int shift) {
    Melody m = ParseMelody(text);
    // A length of zero would keep the loop below from advancing. A 48-step melody in a 128-step
    // section starts at 0, 48 and 96, and its third pass is cut at 128.
    if (m.length <= 0 || m.length > length_) throw std::runtime_error("music: a melody longer than its section");
    for (double off = 0; off < length_; off += m.length) {
      for (const Note& n : m.notes) Put(ch, off + n.step, n.length, n.pitch + shift, n.velocity, 0, n.slur);
    }
  }

  // The lead a few scale steps away; held or on-beat notes that would clash move to the nearest
// chord tone.
  void Harmony(int shift) {
    std::vector<int> scale;
    for (int pc : style_.scale) scale.push_back(Mod12(pc + sec_->transpose));
    const int k = sec_->harmony;
    // The length needs no check here because Add has already run Melodic on the same text.
    Melody m = ParseMelody(sec_->lead);
    for (double off = 0; off < length_; off += m.length) {
      for (const Note& n : m.notes) {
        const int p = static_cast<int>(n.pitch) + shift;
        std::vector<int> ladder;  // scale notes around p
        for (int q = p - 24; q <= p + 24; ++q) {
          if (std::find(scale.begin(), scale.end(), Mod12(q)) != scale.end()) ladder.push_back(q);
        }
        int h;
        auto it = std::find(ladder.begin(), ladder.end(), p);
        if (it != ladder.end()) {
          // Steps along the scale, not in semitones: in C major with k = -2, a lead on 64 passes
          // 62 and lands on 60.
          h = *(it + k);
        } else {
          h = p + (k == -2 ? -4 : k == 2 ? 3 : static_cast<int>(std::lround(k * 12.0 / 7.0)));
        }
        const Chord& c = ChordAt(off + n.step);
        const bool exposed = n.length >= 3 || std::fmod(off + n.step, 4.0) == 0;  // held or on a beat
        if (exposed && !HasTone(c, h)) {
          // Restarts three semitones from the lead and moves away from it until a chord tone turns
          // up, which takes under an octave if the chord has any tone. A held 65 over C major with
          // k = -2 first gives 62, then settles on 60.
          int dir = k < 0 ? -1 : 1;
          h = p + 3 * dir;
          while (!HasTone(c, h)) h += dir;
        }
        Put(kLead2Ch, off + n.step, n.length, h, n.velocity * 0.8f, 0, n.slur);
      }
    }
  }

  // Walks a pattern over the section, calling play(rel, len, symbol) for each struck note.
  template <class F>
  void Walk(const std::string& pat, F&& play) {
    // A note stays open in held until the next symbol other than '-' or the section's end closes
    // it, so holds also run across a pattern repeat. "r-.o" plays 'r' at step 0 for 2 steps and
    // 'o' at step 3 for 1. A '-' with no open note stays silent.
    const auto steps = static_cast<int>(length_);
    int held = -1;
    auto flush = [&](int end) {
      if (held >= 0) play(held, end - held, pat[held % pat.size()]);
      held = -1;
    };
    for (int s = 0; s < steps; ++s) {
      char c = pat[s % pat.size()];
      if (c == '-') continue;
      flush(s);
      if (c != '.') held = s;
    }
    flush(steps);
  }

  void Bass(const std::string& pat) {
    Walk(pat, [&](int rel, int len, char sym) {
      const Chord& c = ChordAt(rel);
      // The two differ when the chord has a separate bass note: 'r', 'o', 'f' and 'l' follow the
      // bass, 't' and 's' the root. With floor 33 and bass C, 'r' is 36, 'o' 48, 'f' 43 and 'l'
      // 31, below the floor.
      const int bass = Above(c.bass, style_.bass_floor), root = Above(c.root, style_.bass_floor);
      int pitch = bass;
      switch (std::tolower(static_cast<unsigned char>(sym))) {
        case 'r': pitch = bass; break;
        case 'o': pitch = bass + 12; break;
        case 'f': pitch = bass + 7; break;
        case 'l': pitch = bass - 5; break;
        case 't': pitch = root + (c.tones.size() > 1 ? c.tones[1] : 4); break;
        case 's': pitch = root + (c.tones.size() > 3 ? c.tones[3] : 10); break;
        default: throw std::runtime_error("music: unknown bass symbol");
      }
      float vel = std::isupper(static_cast<unsigned char>(sym)) ? 1.0f : 0.8f;
      Put(kBassCh, rel, len, pitch, vel);
    });
  }

  void Arp(const std::string& pat) {
    Walk(pat, [&](int rel, int len, char sym) {
      if (sym < '0' || sym > '9') throw std::runtime_error("music: unknown arp symbol");
      const Chord& c = ChordAt(rel);
      int idx = sym - '0', pitch = style_.arp_floor;
      for (int found = -1; found < idx; ++pitch) {
        // The break leaves pitch on the tone found, before the loop increments it. From floor 57
        // over C major, '0' gives 60, '1' 64, '2' 67 and '3' 72, so digits beyond the chord's size
        // continue in the next octave.
        if (HasTone(c, pitch) && ++found == idx) break;
      }
      float vel = (rel % 4 == 0 ? 0.9f : 0.72f) + 0.05f * rng_.Bipolar();
      Put(kArpCh, rel, len, pitch, vel, static_cast<float>(Lift(rel)));
    });
  }

  void Comp(const std::string& pat) {
    Walk(pat, [&](int rel, int len, char sym) {
      if (sym != 'x' && sym != 'o') throw std::runtime_error("music: unknown comp symbol");
      const Chord& c = ChordAt(rel);
      if (style_.comp_power) {
        const int root = Above(c.root, style_.comp_floor);
        comp_voicing_ = {root, root + 7, root + 12};
      } else {
        comp_voicing_ = Voice(c, style_.comp_floor, style_.comp_floor + 14, comp_voicing_);
      }
      for (int p : comp_voicing_) Put(kCompCh, rel, len, p, sym == 'x' ? 0.9f : 0.7f, static_cast<float>(Lift(rel)));
    });
  }

  void Pad() {
    for (double off = 0; off < length_; off += chord_cycle_) {
      for (const Chord& c : chords_) {
        // Leaves only the inner loop; the outer condition then ends the part, and a last chord
        // that starts in time is shortened by Put.
        if (off + c.step >= length_) break;
        pad_voicing_ = Voice(c, style_.pad_floor, style_.pad_ceiling, pad_voicing_);
        for (int p : pad_voicing_) Put(kPadCh, off + c.step, c.length, p, 0.7f, static_cast<float>(Lift(off + c.step)));
      }
    }
  }

  void Lane(const std::string& lane, int ch, Drum drum, double fill_from, float jitter, double len = 0) {
    if (lane.empty()) return;
    // Whole bars keep each repeat of the lane aligned with the bar lines.
    if (lane.size() % 16 != 0) throw std::runtime_error("music: a drum lane that is not whole bars");
    for (int s = 0; s < static_cast<int>(length_); ++s) {
      if (s >= fill_from) break;
      char c = lane[s % lane.size()];
      if (c == '.') continue;
      Drum d = drum;
      float vel = c == 'x' ? 1.0f : c == 'o' ? 0.75f : 0.4f;
      // Passing kTomLow selects the tom symbols, where the letter chooses the drum and the
      // velocity is fixed.
      if (drum == kTomLow) {
        d = c == 'h' ? kTomHigh : c == 'm' ? kTomMid : kTomLow;
        vel = 0.85f;
      } else if (c != 'x' && c != 'o' && c != 'g') {
        throw std::runtime_error("music: unknown drum symbol");
      }
      // A number is drawn for each hit even when jitter is 0, so adding a kick also changes the
      // jitter of later hits and arp notes.
      Put(ch, s, len, d, vel + jitter * rng_.Bipolar());
    }
  }

  void Drums() {
    const Section& s = *sec_;
    // A fill takes the last 8 steps, from step 120 in an 8-bar section. Snare, clap and toms stop
    // there to make room, while kick and hats play on.
    const double fill_from = s.fill ? length_ - 8 : length_;
    if (s.groove > 0) {
      if (static_cast<size_t>(s.groove) > style_.grooves.size()) throw std::runtime_error("music: no such groove");
      const Groove& g = style_.grooves[s.groove - 1];
      Lane(g.kick, kKickCh, kKick, length_, 0);
      Lane(g.snare, kSnareCh, kSnare, fill_from, 0.03f);
      Lane(g.clap, kSnareCh, kClap, fill_from, 0.03f);
      Lane(g.hat, kHatsCh, kHat, length_, 0.08f);
      Lane(g.open, kHatsCh, kOpenHat, length_, 0.05f, 2);
      Lane(g.ride, kHatsCh, kRide, length_, 0.05f);
      Lane(g.tom, kCymbalsCh, kTomLow, fill_from, 0);
    }
    if (s.fill == 1) {
      for (int i = 0; i < 8; ++i) Put(kSnareCh, fill_from + i, 0, kSnare, 0.45f + 0.55f * i / 7.0f);
    } else if (s.fill == 2) {
      const Drum toms[8] = {kTomHigh, kTomHigh, kTomMid, kTomMid, kTomLow, kTomLow, kTomLow, kTomLow};
      for (int i = 0; i < 8; ++i) Put(kCymbalsCh, fill_from + i, 0, toms[i], i % 2 ? 0.7f : 0.95f);
    }
    if (s.crash) {
      Put(kCymbalsCh, 0, 0, kCrash, 0.9f);
      auto& kicks = song_.channels[kKickCh].notes;
      // Runs after the groove lanes so that it sees their kicks and does not double one on the
      // first beat. Notes of earlier sections all start before start_ and cannot match.
      bool kick_on_one = std::any_of(kicks.begin(), kicks.end(), [&](const Note& n) { return n.step == start_; });
      if (!kick_on_one) Put(kKickCh, 0, 0, kKick, 1.0f);
    }
    // Sections shorter than 32 steps start the riser at their beginning, as Put would drop a
    // negative position.
    if (s.riser) Put(kCymbalsCh, std::max(0.0, length_ - 32), 0, kRiser, 0.7f);
  }

  const Style& style_;
  synth::Rng rng_;
  Song song_;
  const Section* sec_ = nullptr;
  double start_ = 0, length_ = 0, chord_cycle_ = 16;
  std::vector<Chord> chords_;
  std::vector<int> pad_voicing_, comp_voicing_;
};

}  // namespace

Song Arrange(const Style& style, const std::vector<Section>& sections) {
  Arranger a(style);
  for (const Section& s : sections) a.Add(s);
  return a.Take();
}

}  // namespace assetgen::music
