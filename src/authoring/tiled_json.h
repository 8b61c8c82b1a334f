// SPDX-License-Identifier: MIT
#pragma once
// JSON of Tiled's files read safely: however deep a shared map nests its lists, no code below
// recurses past a small depth, and every fault of the JSON library becomes our own error.
#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace wander {

// Far deeper than anything Tiled writes (a map's cells are 6 levels down; a property of a
// class type nests as its class does).
inline constexpr int kMaxJsonDepth = 64;

// Parses `bytes` as JSON; throws wander::Error naming `file` (with the byte where the fault is,
// when there is one): broken JSON, lists or objects nested deeper than kMaxJsonDepth, a number
// too large for a double ("1e400").
nlohmann::json ParseJsonSafely(std::span<const std::uint8_t> bytes, const std::string& file,
                               const std::string& what);

// A JSON value for a message, without writing out its contents: a number or true/false as it
// stands, a text in quotes and cut short, "a list", "an object", "null".
std::string DescribeJson(const nlohmann::json& value);

// The message of a JSON library fault, without the library's "[json.exception...] " head.
std::string JsonFaultText(const nlohmann::json::exception& fault);

}  // namespace wander
