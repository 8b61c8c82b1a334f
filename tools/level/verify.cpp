// The level and nothing else goes into a game folder of its own, so the run is the game's own
// from a new game on: the first pass loads the level, and reaching its exit wins the game.
#include "verify.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "error.h"
#include "game/headless_run.h"
#include "game/input_script.h"
#include "level/level_file.h"
#include "level_source.h"
#include "world.h"

namespace wander::level_tool {
namespace {

namespace fs = std::filesystem;

constexpr int kFinished = 0;
constexpr int kNotFinished = 1;
// A script that stops pressing keys may still finish: the figure walks on. A minute of game
// time after the last key is the most a solution may leave to it.
constexpr std::int64_t kPassesAfterLastKey = 3000;

// A fresh folder under the system's temporary folder, removed again when the run is over.
class TempGameDir {
 public:
  TempGameDir() {
    std::string pattern = (fs::temp_directory_path() / "wander-verify-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw Error(pattern, "cannot make a temporary game folder");
    }
    path_ = pattern;
    fs::create_directory(path_ / "maps");
  }
  ~TempGameDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempGameDir(const TempGameDir&) = delete;
  TempGameDir& operator=(const TempGameDir&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw Error(path.string(), "cannot write the level for the run");
}

}  // namespace

int Verify(const Args& args) {
  const std::string& level_path = args.at(0);
  InputScript script = InputScript::Read(args.at(1));
  const std::vector<std::uint8_t> bytes = WriteLevel(ReadSource(level_path).level);
  TempGameDir game;
  WriteBytes(game.path() / "maps" / (fs::path(level_path).stem().string() + ".dat"), bytes);

  const std::int64_t limit =
      std::max<std::int64_t>(0, script.LastPass() + 1) + kPassesAfterLastKey;
  HeadlessRun run(game.path().string(), std::move(script));
  while (run.passes_done() < limit) {
    const std::int64_t pass = run.passes_done();
    run.Step();
    const World& world = run.world();
    if (world.gamestate == kLevelDone || world.gamestate == kWon) {
      std::printf("%s: finished at pass %lld (gamestate %d, lives %d, coins %d)\n",
                  level_path.c_str(), static_cast<long long>(pass), world.gamestate, world.lives,
                  world.coins);
      return kFinished;
    }
  }
  const World& world = run.world();
  std::printf("%s: not finished after %lld passes (gamestate %d, lives %d, coins %d)\n",
              level_path.c_str(), static_cast<long long>(limit), world.gamestate, world.lives,
              world.coins);
  return kNotFinished;
}

}  // namespace wander::level_tool
