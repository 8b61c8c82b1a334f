// SPDX-License-Identifier: MIT
#include "sound/sound_source.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "error.h"
#include "sound/decimal.h"
#include "sound/source_lines.h"

namespace wander::sound {
namespace {

// A bound as a message shows it, as a stream would print it ("0.5", "5000").
std::string Shown(double value) {
  // Six significant digits at most, so 32 characters are plenty; the seed's upper bound,
  // 4294967295, shows as 4.29497e+09.
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Checks the words of one line: word 0 is the key, its values count from 1. It keeps references
// only, so the name and the line must outlive it.
class Reader {
 public:
  Reader(const std::string& name, const SourceLine& line) : name_(name), line_(line) {}

  // It never returns, so the code after a failed check may rely on what was checked.
  [[noreturn]] void Fail(const std::string& message) const {
    throw Error(name_, line_.number, 0, message);
  }
  void WantValues(std::size_t low, std::size_t high) const {
    // No wrap below zero: SourceLines drops lines without words, so the key is there.
    const std::size_t n = line_.words.size() - 1;
    if (n < low || n > high) {
      const std::string want =
          low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
      Fail("\"" + line_.words[0] + "\" wants " + want + " value" + (high == 1 ? "" : "s") +
           ", not " + std::to_string(n));
    }
  }
  // Value i (from 1) as a number in [low, high].
  double Number(std::size_t i, double low, double high) const {
    // The index is not checked here, so the caller has to settle the count of values first.
    const std::string& word = line_.words[i];
    const std::optional<double> parsed = ParseDecimal(word);
    if (!parsed) Fail("\"" + word + "\" is not a number");
    const double value = *parsed;
    // Put as a negated "inside" test so that a NaN, which compares false with everything, would be
    // refused too.
    if (!(value >= low && value <= high)) {
      Fail("\"" + line_.words[0] + "\" wants " + Shown(low) + " to " + Shown(high) + ", not " +
           word);
    }
    return value;
  }
  std::size_t values() const { return line_.words.size() - 1; }

 private:
  const std::string& name_;
  const SourceLine& line_;
};

constexpr double kMaxMs = 5000.0;

}  // namespace

// Takes the lines in any order, one branch for each key, and leaves the default of SoundSource for
// a key that is not given. What depends on several lines is checked after the loop.
SoundSource ParseSoundSource(std::string_view text, const std::string& name) {
  SoundSource s;
  std::set<std::string> seen;
  bool have_pitch = false;
  bool have_length = false;
  int length_line = 0;
  for (const SourceLine& line : SourceLines(text)) {
    const Reader r(name, line);
    const std::string& key = line.words[0];
    if (!seen.insert(key).second) r.Fail("\"" + key + "\" is given twice");
    if (key == "wave") {
      r.WantValues(1, 1);
      static const std::map<std::string, Wave> kWaves = {{"square", Wave::kSquare},
                                                         {"triangle", Wave::kTriangle},
                                                         {"saw", Wave::kSaw},
                                                         {"sine", Wave::kSine},
                                                         {"noise", Wave::kNoise}};
      const auto it = kWaves.find(line.words[1]);
      if (it == kWaves.end()) {
        r.Fail("no wave \"" + line.words[1] + "\" (square, triangle, saw, sine or noise)");
      }
      s.wave = it->second;
    } else if (key == "duty") {
      r.WantValues(1, 1);
      s.duty = r.Number(1, 0.01, 0.99);
    } else if (key == "pitch") {
      r.WantValues(1, 2);
      s.pitch = r.Number(1, 20.0, 20000.0);
      // "pitch 440" holds 440 Hz throughout; "pitch 440 880" slides up an octave.
      s.pitch_end = r.values() == 2 ? r.Number(2, 20.0, 20000.0) : s.pitch;
      have_pitch = true;
    } else if (key == "notes") {
      // A step length and at least one factor, with no upper limit; the call is reached only with
      // too few values, so it always throws.
      if (r.values() < 2) r.WantValues(2, 2);
      s.step_ms = r.Number(1, 1.0, kMaxMs);
      // "notes 80 1 1.5" gives steps of 80 ms at 1 and 1.5 times the pitch.
      for (std::size_t i = 2; i <= r.values(); ++i) s.steps.push_back(r.Number(i, 0.05, 20.0));
    } else if (key == "vibrato") {
      r.WantValues(2, 2);
      // At most half, so that the swing never brings the pitch down to zero.
      s.vibrato_depth = r.Number(1, 0.0, 0.5);
      s.vibrato_rate = r.Number(2, 0.0, 100.0);
    } else if (key == "length") {
      r.WantValues(1, 1);
      s.length_ms = r.Number(1, 5.0, kMaxMs);
      have_length = true;
      // Kept for the check after the loop, which names this line.
      length_line = line.number;
    } else if (key == "attack") {
      r.WantValues(1, 1);
      // Never 0: a sound that starts at full level starts with a click.
      s.attack_ms = r.Number(1, 1.0, kMaxMs);
    } else if (key == "decay") {
      r.WantValues(2, 2);
      s.decay_ms = r.Number(1, 0.0, kMaxMs);
      s.sustain = r.Number(2, 0.0, 1.0);
    } else if (key == "release") {
      r.WantValues(1, 1);
      s.release_ms = r.Number(1, 1.0, kMaxMs);
    } else if (key == "noise") {
      r.WantValues(1, 1);
      s.noise = r.Number(1, 0.0, 1.0);
    } else if (key == "volume") {
      r.WantValues(1, 1);
      s.volume = r.Number(1, 0.0, 1.0);
    } else if (key == "seed") {
      r.WantValues(1, 1);
      // The bounds keep the cast within 32 bits; a fraction is cut off.
      s.seed = static_cast<std::uint32_t>(r.Number(1, 1.0, 4294967295.0));
    } else {
      r.Fail("unknown key \"" + key +
             "\" (wave, duty, pitch, notes, vibrato, length, attack, decay, release, noise, "
             "volume, seed)");
    }
  }
  if (!have_length) throw Error(name, "no \"length\" line: how long is the sound, in ms?");
  if (!have_pitch) throw Error(name, "no \"pitch\" line: its frequency in Hz");
  // Defaults count too: "length 5" alone fails, as 2 + 10 ms is more than 5. The decay is not
  // counted.
  if (s.attack_ms + s.release_ms > s.length_ms) {
    throw Error(name, length_line, 0,
                "the attack and the release together are longer than the sound");
  }
  return s;
}

}  // namespace wander::sound
