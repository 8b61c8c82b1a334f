// SPDX-License-Identifier: MIT
#include "trace_writer.h"

#include <algorithm>

#include "float_text.h"

#include "player/player.h"

namespace wander::sim {
namespace {

void Put(std::string& out, std::int64_t value) { out += std::to_string(value); }

// The shortest text that reads back as the very same 32-bit float.
void Put(std::string& out, float value) { AppendShortest(out, value); }

template <typename... Values>
void PutArray(std::string& out, Values... values) {
  out += '[';
  bool first = true;
  ((out += first ? "" : ",", first = false, Put(out, static_cast<std::int64_t>(values))), ...);
  out += ']';
}

}  // namespace

void TraceWriter::BeforeUpdate(const World& world) { sprites_before_ = world.spritesmade; }

const std::string& TraceWriter::Line(std::int64_t pass, const KeyCounts& keys, const World& w) {
  std::string& out = line_;
  out.clear();
  out += "{\"pass\":";
  Put(out, pass);
  out += ",\"keys\":";
  PutArray(out, keys.up, keys.down, keys.left, keys.right);
  const std::pair<const char*, std::int32_t> counters[] = {
      {"tick", w.tick},           {"gamestate", w.gamestate},
      {"level", w.level},         {"levelcount", w.levelcount},
      {"lives", w.lives},         {"coins", w.coins},
      {"spawntime", w.spawntime}, {"scrollx", w.scrollx},
      {"scrolly", w.scrolly}};
  for (const auto& [name, value] : counters) {
    out += ",\"";
    out += name;
    out += "\":";
    Put(out, std::int64_t{value});
  }

  out += ",\"layers\":[";
  for (std::size_t i = 0; i < w.layers.size(); ++i) {
    if (i > 0) out += ',';
    if (w.layers[i]) {
      PutArray(out, w.layers[i]->on, w.layers[i]->backon);
    } else {
      out += "null";
    }
  }

  // The controlled figure by its place in the list; a figure of an earlier level has none.
  out += "],\"player\":";
  std::int64_t controlled = -1;
  for (std::size_t i = 0; i < w.players.size() && w.player; ++i) {
    if (w.players[i] == w.player) {
      controlled = static_cast<std::int64_t>(i);
      break;
    }
  }
  if (controlled < 0) {
    out += "null";
  } else {
    Put(out, controlled);
  }

  out += ",\"players\":[";
  for (std::size_t i = 0; i < w.players.size(); ++i) {
    if (i > 0) out += ',';
    const TPlayer* p = w.players[i].get();
    if (p == nullptr) {
      out += "null";
      continue;
    }
    out += "{\"action\":";
    Put(out, std::int64_t{p->action});
    out += ",\"dir\":";
    Put(out, std::int64_t{p->dir});
    const std::pair<const char*, float> floats[] = {
        {"x", p->x}, {"y", p->y}, {"vx", p->vx}, {"vy", p->vy}};
    for (const auto& [name, value] : floats) {
      out += ",\"";
      out += name;
      out += "\":";
      Put(out, value);
    }
    out += ",\"time\":";
    Put(out, std::int64_t{p->time});
    out += ",\"touching\":";
    PutArray(out, p->touching[kTouchLeft], p->touching[kTouchRight], p->touching[kTouchUp],
             p->touching[kTouchDown]);
    out += '}';
  }

  // The sprites made in this pass are the newest entries of the list.
  out += "],\"sprites\":[";
  const std::uint64_t made = w.spritesmade - sprites_before_;
  const std::size_t count =
      made < w.sprites.size() ? static_cast<std::size_t>(made) : w.sprites.size();
  for (std::size_t i = w.sprites.size() - count; i < w.sprites.size(); ++i) {
    if (i > w.sprites.size() - count) out += ',';
    const TSprite& s = w.sprites[i];
    PutArray(out, s.x, s.y, s.tile.idx, s.tile.time);
  }

  // The front tiles whose vis differs from before the update, in reading order: the tick
  // noted every write, so a cell written twice is judged by the vis it had before the first.
  out += "],\"vis\":[";
  writes_.assign(w.vislog.writes.begin(), w.vislog.writes.end());
  std::stable_sort(writes_.begin(), writes_.end(), [](const VisWrite& a, const VisWrite& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  bool first = true;
  for (std::size_t i = 0; i < writes_.size(); ++i) {
    const VisWrite& write = writes_[i];
    if (i > 0 && writes_[i - 1].row == write.row && writes_[i - 1].column == write.column) continue;
    const TTile* tile = w.frontmap.At(write.column, write.row);
    if (tile == nullptr || tile->vis == write.before) continue;
    if (!first) out += ',';
    first = false;
    PutArray(out, write.column, write.row, tile->vis);
  }
  out += "]}";
  return out;
}

}  // namespace wander::sim
