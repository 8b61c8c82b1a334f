// SPDX-License-Identifier: MIT
#include "authoring/tiled_json.h"

#include "error.h"
#include "platform/files.h"

namespace wander {
namespace {

// The byte where the lists and objects of `bytes` first nest deeper than `limit`, if they do:
// one look at each byte, outside the texts.
std::optional<std::size_t> TooDeepAt(std::span<const std::uint8_t> bytes, int limit) {
  int depth = 0;
  bool in_text = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t c = bytes[i];
    if (in_text) {
      if (c == '\\') {
        ++i;  // whatever is escaped ends no text
      } else if (c == '"') {
        in_text = false;
      }
      continue;
    }
    if (c == '"') {
      in_text = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

nlohmann::json ParseJsonSafely(std::span<const std::uint8_t> bytes, const std::string& file,
                               const std::string& what) {
  if (const auto at = TooDeepAt(bytes, kMaxJsonDepth)) {
    throw Error(file, static_cast<std::int64_t>(*at),
                what + ": its lists and objects nest more than " + std::to_string(kMaxJsonDepth) +
                    " deep here");
  }
  try {
    return nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::parse_error& fault) {
    throw Error(file, static_cast<std::int64_t>(fault.byte), what + ": the JSON is broken here");
  } catch (const nlohmann::json::exception& fault) {
    throw Error(file, what + ": " + JsonFaultText(fault));
  }
}

std::string DescribeJson(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::string: {
      // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + text + "\"".
      std::string quoted = "\"";
      quoted += ShortQuote(value.get<std::string>());
      quoted += '"';
      return quoted;
    }
    default: return value.dump();  // a number or true/false: a few characters
  }
}

std::string JsonFaultText(const nlohmann::json::exception& fault) {
  const std::string text = fault.what();
  const std::size_t head = text.find("] ");
  return head != std::string::npos && text.starts_with("[json.exception.") ? text.substr(head + 2)
                                                                           : text;
}

}  // namespace wander
