/*
 * Parses the tunes' text into timed notes and chords. Tokens cuts the text into views, and each
 * parser walks one token with an index that PitchClass and Length move forward; an index that
 * stops short of the token's end means stray characters and throws. Start times come from a
 * running sum of lengths in sixteenth steps. The token views point into the caller's text, which
 * must outlive the parse.
 */
#include "notation.h"

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace assetgen::music {
namespace {

constexpr float kNormal = 0.85f, kAccent = 1.0f;

[[noreturn]] void Fail(std::string_view what, std::string_view token) {
  throw std::runtime_error("music notation: " + std::string(what) + " in \"" + std::string(token) + "\"");
}

// Splits at white space; a bar line is a token of its own even when written against a note.
std::vector<std::string_view> Tokens(std::string_view text) {
  auto separator = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '|'; };
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    // Taking the bar line first splits "C5:4|D5:4" into "C5:4", "|" and "D5:4".
    if (text[i] == '|') out.push_back(text.substr(i++, 1));
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !separator(text[j])) ++j;
    // Nothing is left here after trailing white space or when another bar line follows at once.
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Reads a note letter with its accidental; returns the pitch class and moves past it.
int PitchClass(std::string_view token, size_t& i) {
  static constexpr int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (i >= token.size() || token[i] < 'A' || token[i] > 'G') Fail("expected a note name", token);
  int pc = kLetter[token[i] - 'A'];
  ++i;
  if (i < token.size() && token[i] == '#') ++pc, ++i;
  else if (i < token.size() && token[i] == 'b') --pc, ++i;
  // Wraps both ways: Cb is 0 - 1 = -1 and becomes 11, B# is 12 and becomes 0.
  return (pc + 12) % 12;
}

// ":N" at position i, or `fallback` when there is none.
double Length(std::string_view token, size_t& i, double fallback) {
  // Leaves i where it is, so the caller still sees whatever character stands there.
  if (i >= token.size() || token[i] != ':') return fallback;
  ++i;
  size_t j = i;
  while (j < token.size() && (std::isdigit(static_cast<unsigned char>(token[j])) || token[j] == '.')) ++j;
  if (j == i) Fail("expected a length after ':'", token);
  double len = std::stod(std::string(token.substr(i, j - i)));
  if (len <= 0) Fail("length must be positive", token);
  i = j;
  return len;
}

}  // namespace

Melody ParseMelody(std::string_view text) {
  Melody m;
  // The length used until the text gives one. Rests and "_" tokens change it as well: after "r:2",
  // a plain "D5" lasts 2 steps.
  double len = 4;
  for (std::string_view tok : Tokens(text)) {
    size_t i = 0;
    if (tok == "|") {
      // Checks the running total, not the single bar: 16 and 32 pass, 18 throws. The test is
      // exact, so fractional lengths must add up to a whole bar without rounding error.
      if (std::fmod(m.length, 16.0) != 0) {
        Fail("bar line after " + std::to_string(std::lround(m.length)) + " steps, not a whole bar", text.substr(0, 80));
      }
      continue;
    }
    if (tok[0] == 'r' || tok[0] == '_') {
      i = 1;
      len = Length(tok, i, len);
      if (i != tok.size()) Fail("unexpected characters", tok);
      if (tok[0] == '_') {
        if (m.notes.empty()) Fail("nothing to lengthen", tok);
        // "D5:4 _:4" makes one note of 8 steps; m.length grows by the same 4 below, so the next
        // note starts at step 8.
        m.notes.back().length += len;
      }
      m.length += len;
      continue;
    }
    Note n;
    if (tok[0] == '~') n.slur = true, ++i;
    int pc = PitchClass(tok, i);
    if (i >= tok.size() || !std::isdigit(static_cast<unsigned char>(tok[i]))) Fail("expected an octave", tok);
    // The octave is a single digit, so a second digit is reported as an unexpected character.
    int octave = tok[i++] - '0';
    len = Length(tok, i, len);
    n.velocity = kNormal;
    if (i < tok.size() && tok[i] == '!') n.velocity = kAccent, ++i;
    if (i != tok.size()) Fail("unexpected characters", tok);
    // MIDI numbering: D5 is 12 * (5 + 1) + 2 = 74, and C4 comes out as 60.
    n.pitch = static_cast<float>(12 * (octave + 1) + pc);
    n.step = m.length;
    n.length = len;
    m.notes.push_back(n);
    m.length += len;
  }
  return m;
}

std::vector<Chord> ParseChords(std::string_view text) {
  // std::less<> lets find take a string_view without building a std::string. Ninths are written as
  // 14, an octave above the second, which keeps the tones ascending.
  static const std::map<std::string, std::vector<int>, std::less<>> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"5", {0, 7}},
      {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
      {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"dim", {0, 3, 6}},
      {"aug", {0, 4, 8}},       {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"7sus4", {0, 5, 7, 10}},
      {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
      {"dim7", {0, 3, 6, 9}},   {"m7b5", {0, 3, 6, 10}},
  };
  std::vector<Chord> out;
  double at = 0;
  for (std::string_view tok : Tokens(text)) {
    // Bar lines in chord text are skipped without a check; only melodies have their bars counted.
    if (tok == "|") continue;
    Chord c;
    size_t i = 0;
    c.root = PitchClass(tok, i);
    // The quality is what lies between the root and the first '/' or ':'. In "Bbm7/D:8" the root
    // is 10, the quality "m7", the bass 2 and the length 8.
    size_t q = i;
    while (i < tok.size() && tok[i] != '/' && tok[i] != ':') ++i;
    auto quality = kQualities.find(tok.substr(q, i - q));
    if (quality == kQualities.end()) Fail("unknown chord quality", tok);
    c.tones = quality->second;
    c.bass = c.root;
    if (i < tok.size() && tok[i] == '/') {
      ++i;
      c.bass = PitchClass(tok, i);
    }
    // Falls back to a full bar each time, not to the previous chord's length as a melody does: in
    // "C:8 D" the D lasts 16 steps.
    c.length = Length(tok, i, 16);
    if (i != tok.size()) Fail("unexpected characters", tok);
    c.step = at;
    at += c.length;
    out.push_back(c);
  }
  return out;
}

}  // namespace assetgen::music
