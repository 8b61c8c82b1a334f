// SPDX-License-Identifier: MIT
#include "game/music.h"

#include <algorithm>
#include <array>

#include "level/tile_kinds.h"
#include "sound/song.h"
#include "sound/song_render.h"

namespace wander {
namespace {

// Picks the music and keeps it ready to play. A level's song comes from its pack or, failing that,
// from the commonest terrain in its two grids. MusicAfterPass compares the game state before and
// after a pass to tell when that song or a jingle starts. Parsing and rendering are separate
// steps, so that MusicBank can hold parsed songs and put off rendering until Get asks for one.
constexpr std::array<std::string_view, kTerrainFamilies> kFamilySongs = {"meadow", "caverns",
                                                                         "castle", "summit"};
// MusicAfterPass picks these by position, so their order must match its cases.
constexpr std::array<std::string_view, 3> kJingles = {"level-done", "game-over", "won"};

void CountFamilies(const TileGrid& grid, std::array<std::int64_t, kTerrainFamilies>& counts) {
  for (std::int32_t j = 0; j < grid.height(); ++j) {
    for (std::int32_t i = 0; i < grid.width(); ++i) {
      const TTile* tile = grid.At(i, j);
      if (tile == nullptr) continue;
      const std::int32_t family = TerrainFamilyOf(tile->idx);
      if (family >= 0 && family < kTerrainFamilies) ++counts[static_cast<std::size_t>(family)];
    }
  }
}

}  // namespace

std::string_view FamilySong(std::int32_t family) {
  if (family < 0 || family >= kTerrainFamilies) return kDefaultLevelSong;
  return kFamilySongs[static_cast<std::size_t>(family)];
}

std::int32_t TerrainFamilyOfLevel(const World& world) {
  std::array<std::int64_t, kTerrainFamilies> counts{};
  CountFamilies(world.frontmap, counts);
  CountFamilies(world.backmap, counts);
  // max_element returns the first of equal maxima: counts of 3, 5, 5, 0 give family 1. With all
  // counts zero it points at family 0, hence the separate test for -1.
  const auto most = std::max_element(counts.begin(), counts.end());
  return *most == 0 ? -1 : static_cast<std::int32_t>(most - counts.begin());
}

bool IsSongName(std::string_view name) {
  // all_of holds for an empty range, so the empty name has to be refused on its own.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

std::vector<Error> BadSongNames(const LevelPack& pack, const std::string& pack_name) {
  std::vector<Error> faults;
  for (const PackLevel& level : pack.levels) {
    // An empty song means the pack names none for this level, which is no fault.
    if (level.song.empty() || IsSongName(level.song)) continue;
    faults.emplace_back(pack_name, level.line, 0,
                        "the song \"" + level.song +
                            "\" is not a song's name (lower-case letters, digits and -): " +
                            level.file + " plays its terrain's song");
  }
  return faults;
}

std::string LevelSong(const LevelPack& pack, const World& world) {
  // The pack's list counts from 0, so level 3 reads entry 2. Level 0 would wrap round to a huge
  // index, so it goes straight to the terrain's song.
  if (world.level >= 1) {
    const PackLevel* level = pack.LevelAt(static_cast<std::size_t>(world.level - 1));
    if (level != nullptr && IsSongName(level->song)) return level->song;
  }
  return std::string(FamilySong(TerrainFamilyOfLevel(world)));
}

std::vector<std::string> SongNames(const LevelPack& pack) {
  std::vector<std::string> names = {kTitleSong};
  for (const std::string_view song : kFamilySongs) names.emplace_back(song);
  for (const std::string_view jingle : kJingles) names.emplace_back(jingle);
  for (const PackLevel& level : pack.levels) {
    // The search covers the fixed names too: a pack that names "castle", or names one song for two
    // levels, adds no second entry.
    if (IsSongName(level.song) &&
        std::find(names.begin(), names.end(), level.song) == names.end()) {
      names.push_back(level.song);
    }
  }
  return names;
}

std::string SongPath(const std::string& name) { return "music/" + name + ".song"; }

sound::Song ReadSongText(const std::vector<std::uint8_t>& text, const std::string& name) {
  return sound::ParseSong(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                          name);
}

MusicTrack RenderTrack(const sound::Song& song) {
  sound::RenderedSong rendered = sound::RenderSong(song);
  return MusicTrack{std::move(rendered.samples), rendered.loop_start, rendered.loops};
}

MusicTrack RenderSongText(const std::vector<std::uint8_t>& text, const std::string& name) {
  return RenderTrack(ReadSongText(text, name));
}

std::optional<std::string> MusicAfterPass(std::int32_t state_at_start, const World& after,
                                          const LevelPack& pack) {
  // RunPass takes a new game through kLoadNext within one pass, so having left both states means
  // that the level is loaded.
  const bool loaded = (state_at_start == kLoadNext || state_at_start == kNewGame) &&
                      after.gamestate != kLoadNext && after.gamestate != kNewGame;
  if (loaded) return LevelSong(pack, after);
  // A state that lasts over several passes starts its jingle once, in the pass that entered it.
  if (after.gamestate == state_at_start) return std::nullopt;
  switch (after.gamestate) {
    case kLevelDone: return std::string(kJingles[0]);
    case kGameOver: return std::string(kJingles[1]);
    case kWon: return std::string(kJingles[2]);
    default: return std::nullopt;
  }
}

void MusicBank::Add(const std::string& name, sound::Song song) {
  // A song added under a name already held replaces it and drops its rendered track, so a pointer
  // that Get gave for that name is no longer valid.
  songs_[name] = Entry{std::move(song), std::nullopt};
}

const MusicTrack* MusicBank::Get(const std::string& name) {
  const auto it = songs_.find(name);
  if (it == songs_.end()) return nullptr;
  // Map entries stay where they are, so the pointer returned outlives the adding of other songs.
  if (!it->second.track) it->second.track = RenderTrack(it->second.song);
  return &*it->second.track;
}

std::size_t MusicBank::frames() const {
  std::size_t frames = 0;
  for (const auto& [name, entry] : songs_) {
    if (entry.track) frames += entry.track->samples.size();
  }
  return frames;
}

}  // namespace wander
