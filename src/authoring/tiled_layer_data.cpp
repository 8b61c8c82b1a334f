// SPDX-License-Identifier: MIT
#include "authoring/tiled_layer_data.h"

#include <array>

#include <zlib.h>
#include <nlohmann/json.hpp>

#include "authoring/tiled_json.h"
#include "platform/files.h"

namespace wander {
namespace {

using nlohmann::json;

// Wraps a message as a result, so that decoding reports bad layer data by returning it instead of
// throwing.
LayerData Fault(std::string why) {
  LayerData data;
  data.fault = std::move(why);
  return data;
}

std::string CountFault(std::size_t have, std::size_t cells) {
  return "the layer data holds " + std::to_string(have) + " cells, but the map has " +
         std::to_string(cells);
}

// The count is checked before any value is looked at, and the first bad value ends the work with
// no partial result.
LayerData FromArray(const json& array, std::size_t cells) {
  if (array.size() != cells) return Fault(CountFault(array.size(), cells));
  LayerData data;
  data.gids.reserve(cells);
  for (const json& value : array) {
    // The type test must come first, as it keeps get() from converting a negative number, a
    // fraction or a text. The full 32-bit range is accepted.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 0xffffffffu) {
      return Fault("the layer data holds " + DescribeJson(value) + ", which is not a tile id");
    }
    data.gids.push_back(static_cast<std::uint32_t>(value.get<std::uint64_t>()));
  }
  return data;
}

// Gives nothing for a character outside the alphabet or for data after '='. Missing padding is
// accepted, and leftover bits are dropped: "TWE=" yields the two bytes 77 and 97, with 2 bits
// over.
std::optional<std::vector<std::uint8_t>> Base64(const std::string& text) {
  std::array<int, 256> value{};
  value.fill(-1);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    value[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
  std::vector<std::uint8_t> out;
  std::uint32_t bits = 0;
  int count = 0;
  bool padded = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      padded = true;
      continue;
    }
    const int v = value[static_cast<unsigned char>(c)];
    if (v < 0 || padded) return std::nullopt;
    // Bits already written out stay above the low `count` ones; the cast to a byte cuts them off,
    // and the shift in time pushes them out.
    bits = bits << 6 | static_cast<std::uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<std::uint8_t>(bits >> count));
    }
  }
  return out;
}

// Inflates zlib or gzip data (zlib tells them apart) into at most `limit` bytes.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& in,
                                                 std::size_t limit) {
  z_stream stream{};
  // 15 allows the largest window, and adding 32 turns on the detection of the header.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
  // The spare byte makes excess visible: a result of limit + 1 bytes fails the caller's size
  // check, and a longer one runs out of room before Z_STREAM_END.
  std::vector<std::uint8_t> out(limit + 1);
  stream.next_in = const_cast<Bytef*>(in.data());
  stream.avail_in = static_cast<uInt>(in.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t produced = out.size() - stream.avail_out;
  inflateEnd(&stream);
  // Z_FINISH asks for everything in one call, so any other status means broken, cut short or too
  // long.
  if (status != Z_STREAM_END) return std::nullopt;
  out.resize(produced);
  return out;
}

}  // namespace

LayerData DecodeLayerData(const json& layer, std::size_t cells) {
  const auto data = layer.find("data");
  if (data == layer.end()) return Fault("the tile layer has no data");
  const auto encoding = layer.find("encoding");
  const std::string how =
      encoding != layer.end() && encoding->is_string() ? encoding->get<std::string>() : "";
  // An array is taken whatever the encoding says; only text needs "base64".
  if (data->is_array()) return FromArray(*data, cells);
  if (!data->is_string()) return Fault("the layer data is neither an array nor text");
  if (how != "base64")
    return Fault("the layer data's encoding \"" + ShortQuote(how) + "\" is not known");

  const auto compression = layer.find("compression");
  // An absent compression, or one that is not text, becomes "" and means the bytes are used as
  // they come out of base64.
  const std::string packed =
      compression != layer.end() && compression->is_string() ? compression->get<std::string>() : "";
  if (packed == "zstd") {
    return Fault(
        "the layer data is compressed with zstd, which wander-level cannot read; choose "
        "zlib, gzip or no compression for the map's tile layer format");
  }
  if (!packed.empty() && packed != "zlib" && packed != "gzip") {
    return Fault("the layer data's compression \"" + ShortQuote(packed) + "\" is not known");
  }
  std::optional<std::vector<std::uint8_t>> bytes = Base64(data->get<std::string>());
  if (!bytes) return Fault("the layer data is not base64");
  if (!packed.empty()) {
    bytes = Inflate(*bytes, cells * 4);
    if (!bytes)
      return Fault("the layer data does not inflate (" + packed + ") into " +
                   std::to_string(cells) + " cells");
  }
  // The loop below reads exactly four bytes a cell, so any other size has to stop here.
  if (bytes->size() != cells * 4) return Fault(CountFault(bytes->size() / 4, cells));
  LayerData decoded;
  decoded.gids.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    const std::uint8_t* b = bytes->data() + 4 * i;
    // The lowest byte comes first: 1, 2, 0, 0 gives 1 + 2 * 256 = 513. Widening before the shift
    // keeps a high b[3] out of the sign bit of an int.
    decoded.gids[i] = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                      std::uint32_t{b[3]} << 24;
  }
  return decoded;
}

}  // namespace wander
