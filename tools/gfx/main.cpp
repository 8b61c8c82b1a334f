// SPDX-License-Identifier: MIT
// wander-gfx: builds the game's gfx.png from the art sources, and the contact sheet.
//   wander-gfx ART_DIR OUT.png [--sheet SHEET.png]
//   wander-gfx --icon SIZE GFX.png OUT.png
//   wander-gfx --icon-svg GFX.png OUT.svg
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "art/atlas.h"
#include "art/contact_sheet.h"
#include "art/icon.h"
#include "error.h"
#include "platform/atomic_write.h"
#include "platform/png.h"

namespace {

// Chooses one of three jobs from the command line: build the atlas picture with an optional
// contact sheet, or derive a PNG or an SVG icon from a finished picture. main tries the icon forms
// first and takes other arguments as the atlas form. Each job prints a caught exception to stderr
// and returns 1, while a command line that fits no form ends in Usage and returns 2.
int Usage() {
  std::fprintf(stderr,
               "usage: wander-gfx ART_DIR OUT.png [--sheet SHEET.png]\n"
               "       wander-gfx --icon SIZE GFX.png OUT.png\n"
               "       wander-gfx --icon-svg GFX.png OUT.svg\n");
  return 2;
}

int WriteIcon(std::string_view size_text, const std::string& gfx, const std::string& out) {
  int size = 0;
  const auto [end, fault] =
      std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  // from_chars stops at the first character that does not fit a number, so the end is checked too:
  // "32px" parses as 32 but leaves "px" and is refused.
  if (fault != std::errc() || end != size_text.data() + size_text.size()) return Usage();
  try {
    wander::art::WritePngWhole(out, wander::art::DrawIcon(wander::ReadPng(gfx), gfx, size));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

int WriteIconSvg(const std::string& gfx, const std::string& out) {
  try {
    wander::WriteFileAtomically(out, wander::art::DrawIconSvg(wander::ReadPng(gfx), gfx));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The --sheet form has five arguments as well, so the icon flag must be tested before argv[1] is
  // taken as a folder.
  if (argc == 5 && std::string_view(argv[1]) == "--icon")
    return WriteIcon(argv[2], argv[3], argv[4]);
  if (argc == 4 && std::string_view(argv[1]) == "--icon-svg") return WriteIconSvg(argv[2], argv[3]);
  if (argc != 3 && argc != 5) return Usage();
  const std::string art_dir = argv[1];
  const std::string out = argv[2];
  std::string sheet;
  if (argc == 5) {
    if (std::string(argv[3]) != "--sheet") return Usage();
    sheet = argv[4];
  }
  try {
    const wander::art::Atlas atlas = wander::art::BuildAtlas(art_dir);
    wander::art::WritePngWhole(out, atlas.picture);
    // The picture is already written here, so a failure of the sheet returns 1 but leaves OUT.png
    // in place.
    if (!sheet.empty()) wander::art::WritePngWhole(sheet, wander::art::DrawContactSheet(atlas));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
