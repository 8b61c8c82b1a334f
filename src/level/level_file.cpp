// SPDX-License-Identifier: MIT
// The binary level file: a header, the layer records and one record per cell, little-endian.
// The parser reads from memory with a cursor and refuses every fault with its byte offset.
#include "level/level_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "error.h"
#include "level/level_rules.h"
#include "platform/files.h"

namespace wander {
namespace {

constexpr std::int64_t kFrontTileSize = kLongCellSize - kShortCellSize;  // front kind and layer

// What is being read, for the message when the file ends inside it; made into words only then.
struct Record {
  enum Kind { kHeader, kLayer, kCell } kind;
  std::int64_t column = 0;  // the layer number for kLayer
  std::int64_t row = 0;
};

std::string CellName(std::int64_t column, std::int64_t row) {
  return "the cell at column " + std::to_string(column) + ", row " + std::to_string(row);
}

std::string Describe(const Record& record) {
  switch (record.kind) {
    case Record::kHeader: return "the header";
    case Record::kLayer: return "layer " + std::to_string(record.column);
    case Record::kCell: break;
  }
  return CellName(record.column, record.row);
}

class Cursor {
 public:
  Cursor(std::span<const std::uint8_t> bytes, const std::string& name)
      : bytes_(bytes), name_(name) {}

  std::int64_t offset() const { return static_cast<std::int64_t>(pos_); }
  std::size_t left() const { return bytes_.size() - pos_; }

  std::uint8_t Byte(const Record& record) {
    Need(1, record);
    return bytes_[pos_++];
  }
  std::int32_t Int(const Record& record) {
    Need(4, record);
    const std::uint32_t value = std::uint32_t{bytes_[pos_]} | std::uint32_t{bytes_[pos_ + 1]} << 8 |
                                std::uint32_t{bytes_[pos_ + 2]} << 16 |
                                std::uint32_t{bytes_[pos_ + 3]} << 24;
    pos_ += 4;
    return static_cast<std::int32_t>(value);
  }
  std::span<const std::uint8_t> Rest() const { return bytes_.subspan(pos_); }
  void Skip(std::size_t count) { pos_ += count; }

  [[noreturn]] void Fail(std::int64_t at, const std::string& message) const {
    throw Error(name_, at, message);
  }

 private:
  void Need(std::size_t count, const Record& record) const {
    if (left() < count) {
      Fail(static_cast<std::int64_t>(bytes_.size()),
           "the file ends early, inside " + Describe(record));
    }
  }

  std::span<const std::uint8_t> bytes_;
  const std::string& name_;
  std::size_t pos_ = 0;
};

// One tile of a cell record: its kind byte and layer number, checked against the layers.
void ReadTile(Cursor& in, LevelData& level, TTile& tile, const char* which, std::int32_t column,
              std::int32_t row) {
  const Record record{Record::kCell, column, row};
  const std::uint8_t kind = in.Byte(record);
  const std::int64_t at = in.offset();
  const std::int32_t number = in.Int(record);
  if (auto fault = LayerNumberFault(number, level.layers.size(), which, column, row))
    in.Fail(at, *fault);
  tile.Set(kind, static_cast<std::size_t>(number), 0);
}

// The cell records one field at a time, naming the cell and field of a fault.
void ReadCellsCarefully(Cursor& in, LevelData& level) {
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      ReadTile(in, level, level.backmap.Place(column, row), "back", column, row);
      const std::uint8_t flag = in.Byte({Record::kCell, column, row});
      if (flag == 0) continue;
      ReadTile(in, level, level.frontmap.Place(column, row), "front", column, row);
      if (flag != 1) level.frontflags.push_back({column, row, flag});
    }
  }
}

std::uint32_t Int32At(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

struct QuickRead {
  TileGrid::Filler back, front;
  std::size_t bytes = 0;
};

// The cell records in one tight pass over `bytes`, straight into the grids (room reserved).
// Gives the fillers and the bytes read, or nothing at the first fault: the careful reader then
// finds it again and says what it is. The fillers are taken by value so that their counters
// stay in registers.
std::optional<QuickRead> ReadCellsQuickly(std::span<const std::uint8_t> bytes, LevelData& level,
                                          TileGrid::Filler back, TileGrid::Filler front,
                                          std::size_t front_room) {
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  const std::size_t cells =
      static_cast<std::size_t>(level.mapw) * static_cast<std::size_t>(level.maph);
  const std::uint32_t layers = static_cast<std::uint32_t>(level.layers.size());
  for (std::size_t cell = 0; cell < cells; ++cell) {
    if (end - p < kShortCellSize) return std::nullopt;
    const std::uint32_t back_layer = Int32At(p + 1);  // a negative number reads as too large
    if (back_layer >= layers) return std::nullopt;
    back.Put(cell, {0, p[0], 1, static_cast<std::uint16_t>(back_layer)});
    const std::uint8_t flag = p[5];
    p += kShortCellSize;
    if (flag == 0) continue;
    // A cut file may hold more front tiles than a whole one of its length could: stop there.
    if (end - p < kFrontTileSize || front.count == front_room) return std::nullopt;
    const std::uint32_t front_layer = Int32At(p + 1);
    if (front_layer >= layers) return std::nullopt;
    front.Put(cell, {0, p[0], 1, static_cast<std::uint16_t>(front_layer)});
    p += kFrontTileSize;
    if (flag != 1) {
      const auto width = static_cast<std::size_t>(level.mapw);
      level.frontflags.push_back(
          {static_cast<std::int32_t>(cell % width), static_cast<std::int32_t>(cell / width), flag});
    }
  }
  return QuickRead{back, front, static_cast<std::size_t>(p - bytes.data())};
}

void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

}  // namespace

LevelData ParseLevel(std::span<const std::uint8_t> bytes, const std::string& name) {
  Cursor in(bytes, name);
  LevelData level;
  const std::int32_t width = in.Int({Record::kHeader});
  const std::int32_t height = in.Int({Record::kHeader});
  const std::int32_t count = in.Int({Record::kHeader});
  if (auto fault = MapSizeFault(width, height))
    in.Fail(width < 1 || width > kMaxMapSide ? 0 : 4, *fault);
  if (auto fault = LayerCountFault(count)) in.Fail(8, *fault);
  // The layer records must all be there before any layer is made.
  if (static_cast<std::int64_t>(in.left()) < kLayerRecordSize * count) {
    in.Fail(static_cast<std::int64_t>(bytes.size()),
            "the file ends early, inside layer " + std::to_string(in.left() / kLayerRecordSize));
  }
  for (std::int32_t k = 0; k < count; ++k) {
    const auto layer = TLayer::Create(level.layers);
    layer->ground = in.Byte({Record::kLayer, k});
    layer->autoon = in.Byte({Record::kLayer, k});
  }
  const std::int64_t cells = std::int64_t{width} * height;
  if (static_cast<std::int64_t>(in.left()) < kShortCellSize * cells) {
    // Too short even with no front tile at all: find the cell it ends in without building
    // grids, by walking the records' front flags.
    std::int64_t cell = 0;
    std::size_t pos = static_cast<std::size_t>(kHeaderSize + kLayerRecordSize * count);
    while (pos + kShortCellSize <= bytes.size()) {
      pos += bytes[pos + kShortCellSize - 1] != 0 ? kLongCellSize : kShortCellSize;
      if (pos > bytes.size()) break;
      ++cell;
    }
    in.Fail(static_cast<std::int64_t>(bytes.size()),
            "the file ends early, inside " + CellName(cell % width, cell / width));
  }
  level.mapw = width;
  level.maph = height;
  level.backmap = TileGrid(width, height);
  level.frontmap = TileGrid(width, height);
  // Each front tile adds 5 bytes to the 6 of its cell, so the bytes left bound the front tiles
  // (exactly, without trailing bytes): both grids are filled in one pass, never moved.
  const std::int64_t front_bound =
      (static_cast<std::int64_t>(in.left()) - kShortCellSize * cells) / kFrontTileSize;
  const TileGrid::Filler back = level.backmap.StartFill(static_cast<std::size_t>(cells));
  const auto front_room = static_cast<std::size_t>(std::min(front_bound, cells));
  const TileGrid::Filler front = level.frontmap.StartFill(front_room);
  if (const auto read = ReadCellsQuickly(in.Rest(), level, back, front, front_room)) {
    level.backmap.Finish(read->back);
    level.frontmap.Finish(read->front);
    in.Skip(read->bytes);
  } else {
    level.backmap = TileGrid(width, height);
    level.frontmap = TileGrid(width, height);
    level.frontflags.clear();
    ReadCellsCarefully(in, level);  // throws at the fault
  }
  if (auto fault = SpawnFault(level)) in.Fail(in.offset(), *fault);
  const auto rest = in.Rest();
  level.trailing.assign(rest.begin(), rest.end());
  return level;
}

LevelData ReadLevel(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFile(path, file_limits::kLevel);
  return ParseLevel(bytes, path);
}

std::vector<std::uint8_t> WriteLevel(const LevelData& level) {
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(kHeaderSize + kLayerRecordSize * std::ssize(level.layers) +
                                       kLongCellSize * std::int64_t{level.mapw} * level.maph) +
              level.trailing.size());
  PutInt(out, level.mapw);
  PutInt(out, level.maph);
  PutInt(out, static_cast<std::int32_t>(level.layers.size()));
  for (const auto& layer : level.layers) {
    out.push_back(static_cast<std::uint8_t>(layer->ground));
    out.push_back(static_cast<std::uint8_t>(layer->autoon));
  }
  auto odd_flag = level.frontflags.begin();
  for (std::int32_t row = 0; row < level.maph; ++row) {
    for (std::int32_t column = 0; column < level.mapw; ++column) {
      const TTile* back = level.backmap.At(column, row);
      out.push_back(static_cast<std::uint8_t>(back->idx));
      PutInt(out, back->layer);
      const TTile* front = level.frontmap.At(column, row);
      if (front == nullptr) {
        out.push_back(0);
        continue;
      }
      std::uint8_t flag = 1;
      if (odd_flag != level.frontflags.end() && odd_flag->column == column &&
          odd_flag->row == row) {
        flag = odd_flag->value;
        ++odd_flag;
      }
      out.push_back(flag);
      out.push_back(static_cast<std::uint8_t>(front->idx));
      PutInt(out, front->layer);
    }
  }
  out.insert(out.end(), level.trailing.begin(), level.trailing.end());
  return out;
}

}  // namespace wander
