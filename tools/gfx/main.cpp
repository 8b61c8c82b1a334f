// wander-gfx: builds the game's gfx.png from the art sources, and the contact sheet.
//   wander-gfx ART_DIR OUT.png [--sheet SHEET.png]
#include <cstdio>
#include <exception>
#include <string>

#include "art/atlas.h"
#include "art/contact_sheet.h"
#include "error.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: wander-gfx ART_DIR OUT.png [--sheet SHEET.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (!sheet.empty()) wander::art::WritePngWhole(sheet, wander::art::DrawContactSheet(atlas));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
