// SPDX-License-Identifier: MIT
#include "game/recording.h"

#include <unistd.h>

#include "error.h"

namespace wander {
namespace {

void Repeat(std::string& text, int count, char key) {
  text.append(static_cast<std::size_t>(count), key);
}

}  // namespace

// Letters are grouped by key, so the order of presses within a pass is not kept: two ups and a
// right give "UUR".
std::string KeysText(const KeyCounts& keys) {
  std::string text;
  Repeat(text, keys.up, 'U');
  Repeat(text, keys.down, 'D');
  Repeat(text, keys.left, 'L');
  Repeat(text, keys.right, 'R');
  Repeat(text, keys.giveup, 'X');
  Repeat(text, keys.next_level, '>');
  Repeat(text, keys.previous_level, '<');
  return text;
}

Recording::Recording(const std::string& path, const std::string& level_key,
                     std::int32_t start_level, std::int32_t reach)
    : path_(path), file_(std::fopen(path.c_str(), "w"), std::fclose) {
  if (!file_) throw Error(path, "cannot write the recording here");
  WriteLine(std::string(kRecordingMark) + ": wander-sim --input or wander --replay plays it");
  WriteLine("levels " + level_key);
  WriteLine("start " + std::to_string(start_level));
  WriteLine("reach " + std::to_string(reach));
  if (!file_) throw Error(path, "writing the recording failed");
}

void Recording::Pass(std::int64_t pass, const KeyCounts& keys) {
  if (!file_) return;
  const std::string text = KeysText(keys);
  if (!text.empty()) WriteLine(std::to_string(pass) + " " + text);
}

void Recording::End(std::int64_t passes) {
  WriteLine("end " + std::to_string(passes));
  file_.reset();
}

void Recording::WriteLine(const std::string& line) {
  if (!file_) return;
  // One call for the line and its end, flushed at once: a line reaches the file whole or, when
  // the disk fills up halfway, is taken back, so that the file always ends with a whole line.
  const std::string whole = line + "\n";
  const bool written = std::fwrite(whole.data(), 1, whole.size(), file_.get()) == whole.size() &&
                       std::fflush(file_.get()) == 0;
  if (!written) {
    std::fprintf(stderr, "%s: writing the recording failed; it ends here\n", path_.c_str());
    // The half-written line is taken back; should that fail too, a replay leaves it out.
    const int taken_back = ftruncate(fileno(file_.get()), static_cast<off_t>(whole_bytes_));
    static_cast<void>(taken_back);
    file_.reset();
    return;
  }
  whole_bytes_ += whole.size();
}

}  // namespace wander
