// SPDX-License-Identifier: MIT
#pragma once
// The game's music: which song a level plays, what the music does after each pass, and the
// songs of the game folder's music/, read when the game starts and each rendered into memory
// the first time it plays.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "level/level_pack.h"
#include "platform/mixer.h"
#include "sound/song.h"
#include "world.h"

namespace wander {

inline constexpr const char* kTitleSong = "title";
// A level of no terrain family plays the grass levels' song.
inline constexpr const char* kDefaultLevelSong = "meadow";

// The song of a terrain family: grass "meadow", stone "caverns", brick "castle", metal
// "summit"; the default for any other.
std::string_view FamilySong(std::int32_t family);
// The terrain family most of a loaded level's solid cells belong to, front and back grids
// together (a tie goes to the first family); -1 for a level without terrain.
std::int32_t TerrainFamilyOfLevel(const World& world);
// Whether a name can be a song's: lower-case letters, digits and "-", so that it names a file in
// music/ and nothing else.
bool IsSongName(std::string_view name);
// A fault for each of the pack's songs that is no song's name, naming pack.ini's line: those
// levels play their terrain's song.
std::vector<Error> BadSongNames(const LevelPack& pack, const std::string& pack_name);
// The song of the loaded level (world.level counts from 1): the one its pack names, else its
// terrain family's.
std::string LevelSong(const LevelPack& pack, const World& world);

// Every song the game may play: the title, the four families', the jingles and the pack's own
// (those with a song's name), each once, in that order.
std::vector<std::string> SongNames(const LevelPack& pack);
// Where a song is stored in the game folder: music/NAME.song.
std::string SongPath(const std::string& name);
// A song's text read; throws wander::Error naming `name`, the line and the fault.
sound::Song ReadSongText(const std::vector<std::uint8_t>& text, const std::string& name);
// A song rendered for the mixer.
MusicTrack RenderTrack(const sound::Song& song);
MusicTrack RenderSongText(const std::vector<std::uint8_t>& text, const std::string& name);

// The music after a pass that began in game state `state_at_start`: a level was loaded, its
// song; a level was just done, the game just lost or won, the jingle of that event
// ("level-done", "game-over", "won", the names of its effects too); else nothing changes.
std::optional<std::string> MusicAfterPass(std::int32_t state_at_start, const World& after,
                                          const LevelPack& pack);

// The songs by name, each rendered the first time it is asked for (some tens of milliseconds
// for a song, a few for a jingle) and kept: a game starts at once, and holds in memory only
// the songs it has played.
class MusicBank {
 public:
  void Add(const std::string& name, sound::Song song);
  // The song ready to play, or nullptr when there is no such song (silence).
  const MusicTrack* Get(const std::string& name);
  bool empty() const { return songs_.empty(); }
  // The frames of the songs rendered so far, for the memory figures.
  std::size_t frames() const;

 private:
  struct Entry {
    sound::Song song;
    std::optional<MusicTrack> track;
  };
  std::map<std::string, Entry> songs_;
};

}  // namespace wander
