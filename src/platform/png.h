// SPDX-License-Identifier: MIT
#pragma once
// PNG files through libpng: any PNG decoded to straight RGBA, and RGBA written as a PNG.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/cell_image.h"

namespace wander {

// Decodes a PNG file into RGBA; throws wander::Error naming the file and the fault.
Picture ReadPng(const std::string& path);
Picture DecodePng(std::span<const std::uint8_t> bytes, const std::string& name);
// gfx.png: as DecodePng, but a picture larger than the game's cells can use (kGfxMaxWidth x
// kGfxMaxHeight) is refused from its header, before its pixels are allocated.
Picture DecodeGfx(std::span<const std::uint8_t> bytes, const std::string& name);
Picture ReadGfx(const std::string& path);
// RGBA pixels as the bytes of a PNG file, scaled up by `scale` with hard pixel edges; throws
// wander::Error naming `name`.
std::vector<std::uint8_t> EncodePng(const Picture& picture, int scale, const std::string& name);
// Writes them as a PNG file; throws wander::Error.
void WritePng(const std::string& path, const Picture& picture, int scale = 1);
// The canvas's pixels as a picture, for a PNG of it.
Picture CanvasPicture(const Canvas& canvas);

}  // namespace wander
