// SPDX-License-Identifier: MIT
#include "sound/song.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "error.h"
#include "sound/decimal.h"
#include "sound/source_lines.h"

namespace wander::sound {
namespace {

// Turns the text of a song into a list of timed notes, or throws an Error at the first fault.
// ParseSong goes through the lines once: settings go into the Song, ReadInstrument builds the
// instruments, and a TextReader turns channel text into Tokens. Only then does a ChannelPlayer
// walk each channel's tokens, since the bar length and the instruments may be written below the
// channels that need them. Positions and lengths are whole ticks throughout, so sums are exact and
// the ends of channels can be compared for equality.
constexpr std::int64_t kWholeTicks = 4 * kTicksPerQuarter;
// 600 seconds at 300 quarters a minute make 3000 quarters. The limit is held in ticks, so it does
// not depend on the song's own tempo.
constexpr std::int64_t kMaxTicks = 600 * 300 * kTicksPerQuarter / 60;  // ten minutes at 300
constexpr std::size_t kMaxNotes = 50000;
constexpr std::size_t kMaxNesting = 8;
constexpr double kLowestPitch = 20.0;
constexpr double kHighestPitch = 20000.0;

// 2^(k/12): the equal-tempered semitones above A, written out so that every build has the
// same bits.
constexpr double kSemitone[12] = {1.0,
                                  1.0594630943592953,
                                  1.122462048309373,
                                  1.189207115002721,
                                  1.2599210498948732,
                                  1.3348398541700344,
                                  1.4142135623730951,
                                  1.4983070768766815,
                                  1.5874010519682994,
                                  1.681792830507429,
                                  1.7817974362806785,
                                  1.887748625363387};

// The note's pitch: `octave` 4 holds middle C and the A of 440 Hz.
double PitchOf(int octave, int semitone_from_c) {
  // The A of octave 4 is 9 semitones above its C, so from_a counts semitones from 440 Hz. A flat
  // on c or a sharp on b simply crosses into the next octave: c- in octave 4 gives -10, the b
  // below.
  const int from_a = (octave - 4) * 12 + semitone_from_c - 9;
  // Division rounded down, also for negative values, so that the index into kSemitone stays in
  // 0..11. Middle C has from_a = -9: octaves = -(20 / 12) = -1, the index is 3, and 440 * 1.1892 /
  // 2 is about 261.63 Hz.
  const int octaves = from_a >= 0 ? from_a / 12 : -((11 - from_a) / 12);
  double pitch = 440.0 * kSemitone[from_a - octaves * 12];
  for (int i = 0; i < octaves; ++i) pitch *= 2.0;
  for (int i = 0; i > octaves; --i) pitch /= 2.0;
  return pitch;
}

// Ticks as quarters for the messages, by long division with at most three decimals, cut off and
// not rounded. One and a half quarters print as "1.5", one third as "0.333".
std::string Beats(std::int64_t ticks) {
  std::string text = std::to_string(ticks / kTicksPerQuarter);
  std::int64_t rest = ticks % kTicksPerQuarter;
  if (rest != 0) {
    text += ".";
    for (int digit = 0; digit < 3 && rest != 0; ++digit) {
      rest *= 10;
      text += static_cast<char>('0' + rest / kTicksPerQuarter);
      rest %= kTicksPerQuarter;
    }
  }
  return text;
}

enum class Mark {
  kNote,
  kRest,
  kHit,
  kOctave,
  kUp,
  kDown,
  kLength,
  kVolume,
  kInstrument,
  kOpen,
  kClose,
  kBar
};

// One mark of a channel's text with its place in the source, so that ChannelPlayer can still
// report the exact column long after the line was read. Which of the other fields mean anything
// depends on `mark`.
struct Token {
  Mark mark = Mark::kNote;
  int line = 0;
  int column = 0;
  int semitone = 0;        // a note's, from C, with its sharp or flat
  char letter = 'c';       // for the messages
  std::int64_t ticks = 0;  // a length; 0: the channel's own
  int dots = 0;            // a bare dot lengthens the channel's own length
  bool tie = false;        // `&`: the next note holds this one on
  int number = 0;          // an octave, volume or repeat count
  std::string name;        // an instrument
};

// The tokens of all lines that carry this name, joined in source order. A repeat or a tie may
// therefore begin on one line and end on the next.
struct Channel {
  std::string name;
  std::vector<Token> tokens;
  int last_line = 0;
};

// Cuts one line's channel text into tokens. It knows nothing of what came before: octave, current
// length and bracket pairs are left to ChannelPlayer. It keeps references to the file name and the
// line, so both must outlive it.
class TextReader {
 public:
  TextReader(const std::string& file, const SourceLine& line, std::size_t from)
      : file_(file), line_(line), at_(from) {}

  [[noreturn]] void Fail(std::size_t at, const std::string& message) const {
    throw Error(file_, line_.number, static_cast<int>(at) + 1, message);
  }

  void Read(std::vector<Token>& out) {
    const std::string_view text = line_.text;
    while (at_ < text.size()) {
      const char c = text[at_];
      if (c == ' ' || c == '\t' || c == '\r') {
        ++at_;
        continue;
      }
      Token token;
      token.line = line_.number;
      token.column = static_cast<int>(at_) + 1;
      // The mark itself is consumed here, so the loop moves on even when nothing follows it.
      // `start` keeps its index for the messages.
      const std::size_t start = at_++;
      if (c >= 'a' && c <= 'g') {
        static constexpr int kFromC[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        token.mark = Mark::kNote;
        token.letter = c;
        token.semitone = kFromC[c - 'a'];
        // The parts of a note are read in a fixed order with no spaces between: letter, sharp or
        // flat, length, dots, tie, as in "c+8.&". In "c 8" the 8 would be taken for a new mark and
        // refused.
        if (at_ < text.size() && (text[at_] == '+' || text[at_] == '-')) {
          token.semitone += text[at_++] == '+' ? 1 : -1;
        }
        ReadLength(start, token);
        if (at_ < text.size() && text[at_] == '&') {
          token.tie = true;
          ++at_;
        }
      } else if (c == 'r' || c == 'x') {
        token.mark = c == 'r' ? Mark::kRest : Mark::kHit;
        ReadLength(start, token);
      } else if (c == 'o') {
        token.mark = Mark::kOctave;
        token.number = WholeNumber(start, 0, 8, "an octave");
      } else if (c == '>' || c == '<') {
        token.mark = c == '>' ? Mark::kUp : Mark::kDown;
      } else if (c == 'l') {
        token.mark = Mark::kLength;
        ReadLength(start, token);
        // Zero ticks means that no digits came. A bare "l." is refused as well, since its dot
        // would have no length of its own to extend.
        if (token.ticks == 0) Fail(start, "\"l\" wants a length, such as l8");
      } else if (c == 'v') {
        token.mark = Mark::kVolume;
        token.number = WholeNumber(start, 0, 100, "a volume");
      } else if (c == '@') {
        token.mark = Mark::kInstrument;
        while (at_ < text.size() && IsNameCharacter(text[at_])) ++at_;
        token.name = std::string(text.substr(start + 1, at_ - start - 1));
        if (token.name.empty()) Fail(start, "\"@\" wants an instrument's name");
      } else if (c == '[') {
        token.mark = Mark::kOpen;
      } else if (c == ']') {
        token.mark = Mark::kClose;
        // A "]" without a number plays the passage twice. The Digits() test comes first because
        // WholeNumber, told that digits are not needed, would still hand an empty string to stoi,
        // which throws.
        token.number = Digits() ? WholeNumber(start, 1, 64, "a repeat count", false) : 2;
      } else if (c == '|') {
        token.mark = Mark::kBar;
      } else {
        // Appended piece by piece: GCC 12 warns falsely on a literal + std::string here.
        std::string message = "\"";
        message += c;
        message += "\" is not a note (a..g), rest (r), hit (x) or mark (o < > l v @ [ ] |)";
        Fail(start, message);
      }
      out.push_back(std::move(token));
    }
  }

  static bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  }

 private:
  bool Digits() const {
    return at_ < line_.text.size() && line_.text[at_] >= '0' && line_.text[at_] <= '9';
  }

  // The digits at the reader, as a whole number in [low, high].
  int WholeNumber(std::size_t start, int low, int high, const char* what, bool needed = true) {
    const std::size_t from = at_;
    while (Digits()) ++at_;
    const std::string_view digits = line_.text.substr(from, at_ - from);
    if (digits.empty() && needed) {
      Fail(start, "\"" + std::string(1, line_.text[start]) + "\" wants " + what);
    }
    // More than three digits count as out of range without being converted, so stoi cannot
    // overflow: "v1000" becomes 101 and fails the test below.
    const int value = digits.size() > 3 ? high + 1 : std::stoi(std::string(digits));
    if (value < low || value > high) {
      Fail(start, std::string(what) + " is " + std::to_string(low) + " to " + std::to_string(high) +
                      ", not " + std::string(digits));
    }
    return value;
  }

  // An optional length (1, 2, 4, 8, 16, ... of a whole note) and dots.
  void ReadLength(std::size_t start, Token& token) {
    if (Digits()) {
      const std::size_t from = at_;
      while (Digits()) ++at_;
      const std::string digits(line_.text.substr(from, at_ - from));
      // As in WholeNumber, long digit strings skip stoi; here they become 0, which the next test
      // refuses. That test also makes sure that the division by n leaves no remainder.
      const int n = digits.size() > 3 ? 0 : std::stoi(digits);
      if (n <= 0 || n > 64 || kWholeTicks % n != 0) {
        Fail(start, digits + " is not a length (1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48 or 64)");
      }
      token.ticks = kWholeTicks / n;
    }
    while (at_ < line_.text.size() && line_.text[at_] == '.') {
      ++token.dots;
      ++at_;
    }
  }

  const std::string& file_;
  const SourceLine& line_;
  std::size_t at_;
};

// A length with its dots: each adds half of the last.
std::optional<std::int64_t> Dotted(std::int64_t ticks, int dots) {
  std::int64_t total = ticks;
  for (int i = 0; i < dots; ++i) {
    // Half of an odd number of ticks cannot be written, so the length is refused instead of
    // rounded. From 12 ticks, two dots give 12 + 6 + 3 = 21, and a third dot fails on the 3.
    if (ticks % 2 != 0) return std::nullopt;
    ticks /= 2;
    total += ticks;
  }
  return total;
}

// Plays a channel's tokens into notes: its octave, length, volume and instrument as it goes,
// the repeats unrolled, each bar line checked against the song's bars.
class ChannelPlayer {
 public:
  ChannelPlayer(const std::string& file, const Song& song,
                const std::map<std::string, std::size_t>& instruments)
      : file_(file), song_(song), instruments_(instruments) {}

  // Appends the channel's notes to `notes` and returns the tick at which the channel ends. Octave,
  // length, volume and position are members that are not reset here, so each channel needs a fresh
  // player.
  std::int64_t Play(const Channel& channel, std::vector<SongNote>& notes) {
    channel_ = &channel;
    // A channel that shares its name with an instrument starts on that instrument. Otherwise it
    // has none until the first @ mark, and Sound refuses to play before that.
    const auto own = instruments_.find(channel.name);
    instrument_ = own == instruments_.end() ? std::nullopt : std::optional(own->second);
    // One open "[". The stack holds them innermost last. An inner repeat is popped when it is done
    // and pushed anew when the outer one comes round, so its count starts afresh on each outer
    // pass.
    struct Repeat {
      std::size_t start;  // the token after its "["
      int left = -1;      // times still to go, -1 until its "]" is first met
    };
    std::vector<Repeat> repeats;
    const std::vector<Token>& tokens = channel.tokens;
    // `notes` already holds the notes of the channels played before this one; this marks where the
    // current channel's own begin.
    const std::size_t first_note = notes.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const Token& t = tokens[i];
      switch (t.mark) {
        case Mark::kOpen:
          if (repeats.size() == kMaxNesting) Fail(t, "repeats nest 8 deep at most");
          repeats.push_back({i + 1});
          break;
        case Mark::kClose:
          if (repeats.empty()) Fail(t, "a \"]\" without its \"[\"");
          // The first pass has been played when "]" is met, so one is taken off the count. For
          // "]3", left becomes 2, drops to 1 and then 0 with a jump each time, and the third
          // arrival pops the entry: three passes in all.
          if (repeats.back().left < 0) repeats.back().left = t.number - 1;
          if (repeats.back().left > 0) {
            --repeats.back().left;
            // One before the start, because the loop's ++i follows. Octave, volume and length are
            // not restored on the jump, so "[c>]2" plays its second c an octave higher.
            i = repeats.back().start - 1;
          } else {
            repeats.pop_back();
          }
          break;
        case Mark::kOctave: octave_ = t.number; break;
        case Mark::kUp:
          if (octave_ == 8) Fail(t, "\">\" goes above octave 8");
          ++octave_;
          break;
        case Mark::kDown:
          if (octave_ == 0) Fail(t, "\"<\" goes below octave 0");
          --octave_;
          break;
        case Mark::kLength: length_ = Length(t); break;
        case Mark::kVolume: volume_ = t.number; break;
        case Mark::kInstrument: {
          const auto it = instruments_.find(t.name);
          if (it == instruments_.end()) Fail(t, "no instrument \"" + t.name + "\"");
          instrument_ = it->second;
          break;
        }
        case Mark::kBar:
          // A bar line takes no time and only checks the position, so one at the very start
          // passes. It leaves a pending tie alone, which lets "c&|c" hold a note across the bar.
          if (position_ % song_.bar_ticks != 0) {
            Fail(t, "the bar line falls at beat " + Beats(position_) + " of " + channel.name +
                        ", not at the end of a bar of " + Beats(song_.bar_ticks) + " beats");
          }
          break;
        case Mark::kRest:
          // Must come before the position moves on: a rest may not follow a tie, and the tie is
          // still pending at this point.
          EndTie(t);
          position_ += Length(t);
          break;
        case Mark::kNote:
        case Mark::kHit: Sound(t, notes, first_note); break;
      }
      // Tested after each token and not at the end, so that nested repeats full of notes are
      // stopped soon after they pass a limit, before they fill the memory.
      if (position_ > kMaxTicks) Fail(t, "the song is longer than ten minutes");
      // Because `notes` is shared by the channels, this limit is for the whole song.
      if (notes.size() > kMaxNotes) Fail(t, "the song has more than 50000 notes");
    }
    if (!repeats.empty()) {
      // `start` is the token after the bracket, so one less is the "[" itself. The innermost open
      // one is reported.
      Fail(tokens[repeats.back().start - 1], "a \"[\" without its \"]\"");
    }
    // A tie still pending here has no note left to join. The stored token gives the message its
    // line and column.
    if (tied_) Fail(*tied_, "the tie \"&\" holds on to no note");
    return position_;
  }

 private:
  [[noreturn]] void Fail(const Token& t, const std::string& message) const {
    throw Error(file_, t.line, t.column, message);
  }

  // The token's own length, or the channel's when it has none, with the token's dots applied to
  // either. For "l8 c." the dot extends the eighth for this note alone; length_ stays as it was.
  std::int64_t Length(const Token& t) const {
    const std::optional<std::int64_t> ticks = Dotted(t.ticks != 0 ? t.ticks : length_, t.dots);
    if (!ticks) Fail(t, "too many dots: the length is not a whole number of 64th triplets");
    return *ticks;
  }

  // Despite its name it changes nothing: it throws when a tie is pending and otherwise returns.
  // Sound is what clears tied_.
  void EndTie(const Token& t) const {
    if (tied_) Fail(t, "the tie \"&\" joins a note to a rest or a mark");
  }

  // Adds a note or hit at the current position, or lengthens the previous note when a tie is
  // pending. Notes need an instrument without a pitch of its own and hits need one with it, so a
  // mismatch is refused and not played at some default pitch.
  void Sound(const Token& t, std::vector<SongNote>& notes, std::size_t first_note) {
    if (!instrument_) {
      Fail(t, "channel " + channel_->name + " plays before any @instrument (and none is named " +
                  channel_->name + ")");
    }
    const Instrument& instrument = song_.instruments[*instrument_];
    // The instrument's own pitch is the starting value. It stands for hits and is replaced below
    // for notes.
    SongNote note{position_, Length(t), instrument.sound.pitch, *instrument_, volume_ / 100.0};
    if (t.mark == Mark::kHit && !instrument.drum) {
      Fail(t,
           "@" + instrument.name + " plays notes (a..g), not hits (x): it has no pitch of its own");
    }
    if (t.mark == Mark::kNote) {
      if (instrument.drum) {
        Fail(t, "@" + instrument.name + " is a drum with a pitch of its own: write its hits as x");
      }
      note.pitch = PitchOf(octave_, t.semitone);
      // Octave 0 reaches below the limit: its c is about 16.35 Hz and is refused, while its e,
      // about 20.6 Hz, passes.
      if (!(note.pitch >= kLowestPitch && note.pitch <= kHighestPitch)) {
        Fail(t, std::string(1, t.letter) + " in octave " + std::to_string(octave_) +
                    " is outside 20..20000 Hz");
      }
    }
    position_ += note.ticks;
    if (tied_) {
      // A pending tie was set by an earlier Sound call, which left a note in the list, so back()
      // has something to return.
      SongNote& held = notes.back();
      // Exact comparison of doubles works because PitchOf gives the same bits for the same
      // semitone. That lets c+ tie to d-, both semitone 1. Volume is not compared: the held note
      // keeps the volume it began with.
      if (notes.size() == first_note || held.pitch != note.pitch ||
          held.instrument != note.instrument) {
        Fail(t, "the tie \"&\" joins two different notes");
      }
      held.ticks += note.ticks;
    } else {
      notes.push_back(note);
    }
    // Set anew after each note, so a chain such as "c&c&c" grows a single note until one comes
    // without the "&".
    tied_ = t.tie ? std::optional(t) : std::nullopt;
  }

  const std::string& file_;
  const Song& song_;
  const std::map<std::string, std::size_t>& instruments_;
  const Channel* channel_ = nullptr;
  std::optional<std::size_t> instrument_;
  std::optional<Token> tied_;
  int octave_ = 4;
  std::int64_t length_ = kTicksPerQuarter;
  int volume_ = 100;
  std::int64_t position_ = 0;
};

// "instrument NAME WAVE key values..." through the sound effects' own reader, so that an
// instrument has exactly their words, ranges and messages.
Instrument ReadInstrument(const SourceLine& line, const std::string& file) {
  auto fail = [&](const std::string& message) { throw Error(file, line.number, 0, message); };
  if (line.words.size() < 3) fail("\"instrument\" wants a name and a wave, then its sound's keys");
  Instrument instrument;
  instrument.name = line.words[1];
  if (!std::all_of(instrument.name.begin(), instrument.name.end(), TextReader::IsNameCharacter)) {
    fail("an instrument's name is lower-case letters, digits and -, not \"" + instrument.name +
         "\"");
  }
  // The line is rewritten as a sound source: the wave first, then each key on a new line with its
  // numbers behind it.
  std::string source = "wave " + line.words[2] + "\n";
  bool pitch = false;
  for (std::size_t i = 3; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    // Whatever ParseDecimal accepts is a value for the last key, and anything else starts a new
    // key. Whether that key exists is left to ParseSoundSource.
    if (ParseDecimal(word)) {
      if (i == 3) fail("\"" + word + "\" wants a key before it (duty, attack, volume, ...)");
      source += " " + word;
    } else {
      if (word == "wave") fail("the instrument's wave comes right after its name");
      pitch = pitch || word == "pitch";
      instrument.own_length = instrument.own_length || word == "length";
      source += "\n" + word;
    }
  }
  // A pitch written in the song makes the instrument a drum. Sound relies on this flag to choose
  // between notes and hits.
  instrument.drum = pitch;
  // The added 440 is never heard as such: without a written pitch the instrument takes only notes,
  // and each note sets its own.
  if (!pitch) source += "\npitch 440";
  if (!instrument.own_length) source += "\nlength 5000";
  try {
    instrument.sound = ParseSoundSource(source, file);
  } catch (const Error& e) {
    // Thrown again with the song's line, because positions inside the rewritten source would mean
    // nothing to the reader of the song.
    fail("instrument " + instrument.name + ": " + e.message());
  }
  return instrument;
}

}  // namespace

// `name` is used only to name the source in errors. The checks that need the whole song, on
// channels, intro and equal lengths, wait until the loop over the lines is done.
Song ParseSong(std::string_view text, const std::string& name) {
  Song song;
  std::set<std::string> seen;
  std::map<std::string, std::size_t> instruments;
  std::vector<Channel> channels;
  int intro_bars = 0;
  int intro_line = 0;
  bool once = false;
  for (const SourceLine& line : SourceLines(text)) {
    auto fail = [&](const std::string& message) { throw Error(name, line.number, 0, message); };
    const std::string& key = line.words[0];
    // A lone ":" has no name before it and falls through to the unknown-line error. Channel lines
    // are recognised before the keywords, so "tempo:" would be a channel called tempo.
    if (key.size() > 1 && key.back() == ':') {
      const std::string channel = key.substr(0, key.size() - 1);
      if (!std::all_of(channel.begin(), channel.end(), TextReader::IsNameCharacter)) {
        fail("a channel's name is lower-case letters, digits and -, not \"" + channel + "\"");
      }
      auto it = std::find_if(channels.begin(), channels.end(),
                             [&](const Channel& c) { return c.name == channel; });
      if (it == channels.end()) {
        if (channels.size() == 16) fail("a song has 16 channels at most");
        channels.push_back({channel, {}, 0});
        // push_back may move the vector's elements, so the iterator is taken again before it is
        // used.
        it = channels.end() - 1;
      }
      TextReader(name, line, line.text.find(':') + 1).Read(it->tokens);
      it->last_line = line.number;
      continue;
    }
    if (key == "instrument") {
      Instrument instrument = ReadInstrument(line, name);
      // The index is stored before the instrument is added, so it must be the current size.
      // Pushing first would make each name point one past its instrument.
      if (!instruments.emplace(instrument.name, song.instruments.size()).second) {
        fail("instrument \"" + instrument.name + "\" is given twice");
      }
      song.instruments.push_back(std::move(instrument));
      continue;
    }
    // Only settings reach this test. Instrument and channel lines have left the loop body by now,
    // which is why they may occur many times.
    if (!seen.insert(key).second) fail("\"" + key + "\" is given twice");
    auto whole = [&](int low, int high) {
      if (line.words.size() != 2) {
        fail("\"" + key + "\" wants 1 value, not " + std::to_string(line.words.size() - 1));
      }
      const std::optional<double> value = ParseDecimal(line.words[1]);
      if (!value || *value != static_cast<double>(static_cast<int>(*value)) || *value < low ||
          *value > high) {
        fail("\"" + key + "\" wants a whole number " + std::to_string(low) + " to " +
             std::to_string(high) + ", not " + line.words[1]);
      }
      return static_cast<int>(*value);
    };
    if (key == "tempo") {
      song.tempo = whole(30, 300);
    } else if (key == "bar") {
      song.bar_ticks = whole(1, 16) * kTicksPerQuarter;
    } else if (key == "intro") {
      intro_bars = whole(0, 1000);
      // Kept because the intro can be checked only after the loop: against "once", and against a
      // length that is not known until the channels have been played.
      intro_line = line.number;
    } else if (key == "once") {
      if (line.words.size() != 1) fail("\"once\" wants no value");
      once = true;
    } else {
      fail("\"" + key +
           "\" is not a song's line (tempo, bar, intro, once, instrument, or a channel's "
           "\"NAME: notes\")");
    }
  }
  if (channels.empty()) throw Error(name, "no channel: a song needs a \"NAME: notes\" line");
  if (once && intro_bars > 0) {
    throw Error(name, intro_line, 0, "a song played once has no intro: it does not loop");
  }
  song.loops = !once;
  const Channel* longest = nullptr;
  for (const Channel& channel : channels) {
    song.channels.push_back(channel.name);
    // Notes are appended channel by channel, so song.notes is in time order within a channel but
    // not across the whole list.
    const std::int64_t length = ChannelPlayer(name, song, instruments).Play(channel, song.notes);
    if (longest != nullptr && length != song.length) {
      throw Error(name, channel.last_line, 0,
                  "channel " + channel.name + " lasts " + Beats(length) + " beats, " +
                      longest->name + " " + Beats(song.length) + ": every channel ends together");
    }
    // Those played so far all have the same length, so comparing with the latest one is enough,
    // and `longest` serves only to name it in the message. The pointer holds because `channels` no
    // longer grows.
    longest = &channel;
    song.length = length;
  }
  if (song.length == 0) throw Error(name, "the song is silent: its channels have no length");
  // Worked out last, since "bar" may stand below "intro". With "bar 4" and "intro 2" the loop
  // starts 8 quarters in, and a song of 8 quarters or fewer is refused because nothing would be
  // left to loop.
  song.loop_start = intro_bars * song.bar_ticks;
  if (song.loop_start >= song.length) {
    throw Error(name, intro_line, 0,
                "the intro of " + std::to_string(intro_bars) +
                    " bars is not shorter than the song (" + Beats(song.length) + " beats)");
  }
  return song;
}

}  // namespace wander::sound
