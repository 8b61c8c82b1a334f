// SPDX-License-Identifier: MIT
// wander-sim as its users run it: the trace, the summary, pictures, sound and the exit statuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "game/pass_events.h"
#include "platform/png.h"
#include "platform/wav.h"
#include "play_game_dir.h"

namespace wander {
namespace {

using test::GameDir;

// One finished run as the tests see it. A status of -1 means the program did not exit by itself,
// and the trace stays empty when the run wrote none.
struct SimResult {
  int status = -1;
  std::string out, err;
  std::vector<std::string> trace;
};

// An unreadable or missing file counts as empty text, so a run that stopped before writing its
// trace gives an empty trace and not an exception in the test.
std::string Slurp(const std::string& path) {
  try {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
  } catch (const std::exception&) {
    return "";
  }
}

// A newline at the very end adds no empty last line, so the number of lines equals the number of
// traced passes.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs wander-sim in `dir` with a key script and further arguments; the trace goes to a file.
SimResult RunSim(const GameDir& dir, const std::string& script, const std::string& args) {
  // Each run in the same folder reuses these file names. The keys, out and err files are replaced
  // every time, but the trace only when the arguments ask for one, so a later run without it reads
  // back the trace of the run before.
  const std::string base = dir.path() + "/run";
  dir.Write("run.keys", script);
  // The single quotes keep paths with spaces in one piece. The further arguments go in unquoted
  // because they hold several options, so callers quote the paths inside them.
  const std::string command = "'" + std::string(WANDER_BINARY_DIR) + "/bin/wander-sim' --dir '" +
                              dir.path() + "' --input '" + base + ".keys' " + args + " >'" + base +
                              ".out' 2>'" + base + ".err'";
  const int raw = std::system(command.c_str());
  SimResult result;
  // std::system hands back a wait status, not the exit code. It has to be unpacked first, and an
  // end by signal becomes -1, which matches none of the expected statuses.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(base + ".out");
  result.err = Slurp(base + ".err");
  result.trace = Lines(Slurp(base + ".trace"));
  return result;
}

// The path must stay the one RunSim reads back, its base name with .trace added.
std::string TraceTo(const GameDir& dir) { return "--trace '" + dir.path() + "/run.trace'"; }

TEST(WanderSim, TracesEveryPassAndSumsUpTheRun) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  // Right is pressed in pass 0 only, to spawn the figure. It walks on without keys and still takes
  // both coins, as the summary at the end shows.
  const SimResult r = RunSim(dir, "# spawn facing right\n0 R\n", "--passes 60 " + TraceTo(dir));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.trace.size(), 60u);
  // Spawned at cell (2, 1): 4 right of and 12 below its corner, then one tick of movement.
  EXPECT_EQ(r.trace[0],
            "{\"pass\":0,\"keys\":[0,0,0,1],\"tick\":1,\"gamestate\":1,\"level\":1,"
            "\"levelcount\":1,\"lives\":10,\"coins\":0,\"spawntime\":0,\"scrollx\":-72,"
            "\"scrolly\":-88,\"layers\":[[1,0]],\"player\":0,\"players\":[{\"action\":1,"
            "\"dir\":1,\"x\":21,\"y\":20.1,\"vx\":1,\"vy\":0.1,\"time\":0,"
            "\"touching\":[0,0,0,0]}],\"sprites\":[],\"vis\":[]}");
  // The first coin (4, 4): hidden, counted, and its sparkle at the coin's cell.
  int coin_pass = -1;
  // The comma in the pattern keeps a count of 1 from matching 10 or more. If no line matches, the
  // index stays -1 and the assertion below stops the test before it is used as an unsigned index.
  for (std::size_t i = 0; i < r.trace.size(); ++i) {
    if (r.trace[i].find("\"coins\":1,") != std::string::npos) {
      coin_pass = static_cast<int>(i);
      break;
    }
  }
  ASSERT_GE(coin_pass, 0);
  const std::string& line = r.trace[static_cast<std::size_t>(coin_pass)];
  // Cell (4, 4) at 8 pixels a cell gives 32, 32. The last number is the pass in which the sparkle
  // appeared.
  EXPECT_NE(line.find("\"sprites\":[[32,32,9," + std::to_string(coin_pass) + "]]"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find("\"vis\":[[4,4,0]]"), std::string::npos) << line;
  // A changed cell is listed only in the pass that changed it, so the next line is empty again
  // although the coin stays hidden.
  EXPECT_NE(r.trace[static_cast<std::size_t>(coin_pass) + 1].find("\"vis\":[]"), std::string::npos);
  EXPECT_EQ(r.out, "passes=60 tick=60 gamestate=1 level=1 levelcount=1 lives=10 coins=2\n");
}

TEST(WanderSim, RunsToTheLastScriptedPassAndSumsUpOnStderrWhenTracingToStdout) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  // Without --passes the last scripted pass sets the length: passes 0 to 41 make 42 lines. Two
  // lines for the same pass add up, so UD and U give two presses of up and one of down.
  SimResult r = RunSim(dir, "0 R\n41 UD\n41 U\n", "--trace -");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_EQ(lines[41].rfind("{\"pass\":41,\"keys\":[2,1,0,0],", 0), 0u) << lines[41];
  EXPECT_EQ(r.err.rfind("passes=42 tick=42 ", 0), 0u) << r.err;

  // No script at all: one pass.
  r = RunSim(dir, "", "");
  EXPECT_EQ(r.out, "passes=1 tick=1 gamestate=0 level=1 levelcount=1 lives=10 coins=0\n");
}

TEST(WanderSim, XInAScriptGivesUpTheFigureAndShowsOnlyThroughItsEffect) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  const SimResult r = RunSim(dir, "0 R\n5 X\n6 RX\n", "--passes 8 " + TraceTo(dir));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.trace.size(), 8u);
  // Pass 5 ends with tick 6, and the next spawn time is 5 + 18 = 23. X costs a life but has no
  // place in the four key counts.
  EXPECT_EQ(r.trace[5].rfind("{\"pass\":5,\"keys\":[0,0,0,0],\"tick\":6,\"gamestate\":0,"
                             "\"level\":1,\"levelcount\":1,\"lives\":9,\"coins\":0,"
                             "\"spawntime\":23,",
                             0),
            0u)
      << r.trace[5];
  EXPECT_NE(r.trace[5].find("\"player\":null,\"players\":[{\"action\":5,"), std::string::npos)
      << r.trace[5];
  // Too early for a new figure: Right and X of pass 6 change nothing.
  EXPECT_NE(r.trace[6].find("\"keys\":[0,0,0,1],"), std::string::npos) << r.trace[6];
  // Pass 6 lies before spawn time 23 and no figure is controlled, so the second X takes no further
  // life.
  EXPECT_NE(r.trace[6].find("\"lives\":9,"), std::string::npos) << r.trace[6];
}

TEST(WanderSim, RefusesABadScriptBeforeAnythingRuns) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  struct Case {
    std::string script;
    std::string where;
  };
  const Case cases[] = {
      {"0 R\n\n5 Q\n", ":3: "}, {"4 R\n3 L\n", ":2: "}, {"R\n", ":1: "},  {"-1 R\n", ":1: "},
      {"7\n", ":1: "},          {"7 r\n", ":1: "},      {"7R\n", ":1: "},
  };
  for (const Case& c : cases) {
    const SimResult r = RunSim(dir, c.script, TraceTo(dir));
    // Status 2 stands for a refused command line or script, status 1 for a run that failed later.
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find("run.keys" + c.where), std::string::npos) << c.script << r.err;
    EXPECT_TRUE(r.trace.empty()) << c.script;
  }
}

TEST(WanderSim, ARefusedLevelEndsTheRunAtItsPass) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  // The explicit length is needed because the bytes contain zeros; without it the string would end
  // after the first byte.
  dir.Write("maps/02-broken.dat", std::string("\x10\x00\x00", 3));
  std::string script;
  for (int pass = 0; pass < 300; ++pass) script += std::to_string(pass) + " R\n";
  const SimResult r = RunSim(dir, script, TraceTo(dir));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("02-broken.dat"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;  // no summary
  ASSERT_FALSE(r.trace.empty());
  EXPECT_LT(r.trace.size(), 300u);
  // The trace ends with the last pass that completed. The pass that fails to load the second level
  // leaves no line.
  EXPECT_NE(r.trace.back().find("\"gamestate\":5,"), std::string::npos) << r.trace.back();

  GameDir empty({});
  const SimResult none = RunSim(empty, "", TraceTo(empty));
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("maps"), std::string::npos) << none.err;
  EXPECT_TRUE(none.trace.empty());
}

TEST(WanderSim, WritesPicturesOfChosenPasses) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  const SimResult missing = RunSim(dir, "", "--shot 0:'" + dir.path() + "/a.png'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("gfx.png"), std::string::npos) << missing.err;

  const std::string gfx = std::string(WANDER_BINARY_DIR) + "/game/gfx.png";
  // The picture may not have been built yet, so the rest is skipped, not failed. The check for the
  // missing file above needs no picture and has already run.
  if (!std::filesystem::exists(gfx)) GTEST_SKIP() << "the game folder has no gfx.png yet";
  std::filesystem::copy_file(gfx, dir.path() + "/gfx.png");
  const SimResult r = RunSim(dir, "0 R\n",
                             "--passes 3 --shot 2:'" + dir.path() + "/big.png' --shot=1:'" +
                                 dir.path() + "/small.png' --scale 1");
  ASSERT_EQ(r.status, 0) << r.err;
  const Picture small = ReadPng(dir.path() + "/small.png");
  EXPECT_EQ(small.width, 200);
  EXPECT_EQ(small.height, 150);
  // Without --scale the width is 800, four times the 200 of scale 1. This run replaces the big.png
  // of the run before, so it must finish before the picture is read.
  const SimResult big = RunSim(dir, "", "--shot 0:'" + dir.path() + "/big.png'");
  ASSERT_EQ(big.status, 0) << big.err;
  EXPECT_EQ(ReadPng(dir.path() + "/big.png").width, 800);
}

// --no-draw only spares the frames: the game's course is the same, and a picture cannot be had.
TEST(WanderSim, WithoutDrawingTracesTheSameGame) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  const std::string script = "0 R\n30 U\n50 D\n";
  // Both runs write the same trace file. RunSim reads it into the result before returning, so the
  // second run cannot disturb the first one's lines.
  const SimResult drawn = RunSim(dir, script, "--passes 90 " + TraceTo(dir));
  const SimResult bare = RunSim(dir, script, "--passes 90 --no-draw " + TraceTo(dir));
  ASSERT_EQ(bare.status, 0) << bare.err;
  ASSERT_EQ(bare.trace.size(), 90u);
  EXPECT_EQ(bare.trace, drawn.trace);
  EXPECT_EQ(bare.out, drawn.out);
  const SimResult shot = RunSim(dir, "", "--no-draw --shot 0:'" + dir.path() + "/a.png'");
  EXPECT_EQ(shot.status, 2);
  EXPECT_NE(shot.err.find("--no-draw"), std::string::npos) << shot.err;
}

// Sounds that tell the events apart in the output: silence for all but three, and those three
// a short flat level of their own.
void WriteMarkerSounds(const GameDir& dir) {
  std::filesystem::create_directories(dir.path() + "/sounds");
  // Silent events get a file too, one with no samples, because a missing sound file ends the run.
  for (std::size_t i = 0; i < kPassEventCount; ++i) {
    const auto event = static_cast<PassEvent>(i);
    // The three levels add up to a different sum in every combination, so sounds that start in the
    // same pass can still be told apart.
    const std::int16_t level = event == PassEvent::kNewGame ? 2000
                               : event == PassEvent::kSpawn ? 500
                               : event == PassEvent::kCoin  ? 1000
                                                            : 0;
    WriteWav(dir.path() + "/sounds/" + std::string(PassEventName(event)) + ".wav",
             std::vector<std::int16_t>(level != 0 ? 10 : 0, level));
  }
}

TEST(WanderSim, RendersTheSoundOfTheRunPassByPass) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  WriteMarkerSounds(dir);
  const std::string wav = dir.path() + "/run.wav";
  const SimResult r = RunSim(
      dir, "50 R\n", "--passes 200 --no-draw --no-music --audio '" + wav + "' " + TraceTo(dir));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::int16_t> samples = ReadWav(wav);
  // Each pass fills 960 samples, so pass p starts at sample p * 960; the spawn at pass 50 starts
  // at 48000.
  ASSERT_EQ(samples.size(), 200u * 960u);
  // What each frame should hold: the new game at pass 0, the spawn at 50, each coin's sound from
  // the first frame of the pass whose trace line shows the coin counted.
  std::vector<std::int16_t> expected(samples.size(), 0);
  // Levels are added, not set, so that two sounds in one pass are expected as their sum. Ten
  // samples never reach into the next pass.
  auto mark = [&](std::size_t pass, std::int16_t level) {
    for (std::size_t i = 0; i < 10; ++i) expected[pass * 960 + i] += level;
  };
  mark(0, 2000);
  mark(50, 500);
  int coins_seen = 0;
  for (std::size_t pass = 0; pass < r.trace.size(); ++pass) {
    // Looks for the next count only, first 1 and then 2. If two coins were counted in one pass the
    // search would miss them, and the assertion below would fail.
    if (r.trace[pass].find("\"coins\":" + std::to_string(coins_seen + 1) + ",") !=
        std::string::npos) {
      mark(pass, 1000);
      ++coins_seen;
    }
  }
  ASSERT_EQ(coins_seen, 2);
  // An assertion that stops at the first difference keeps one shifted sound from reporting
  // thousands of samples.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    ASSERT_EQ(samples[i], expected[i]) << "frame " << i << ", pass " << i / 960;
  }
  // The same run gives the same bytes.
  const SimResult again =
      RunSim(dir, "50 R\n", "--passes 200 --no-draw --no-music --audio '" + wav + ".2'");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadFile(wav), ReadFile(wav + ".2"));
}

TEST(WanderSim, AMissingSoundEndsTheRunAndWritesNoSound) {
  GameDir dir({{"01-coins.dat", "coins.txt"}});
  WriteMarkerSounds(dir);
  std::filesystem::remove(dir.path() + "/sounds/coin.wav");
  const std::string wav = dir.path() + "/run.wav";
  const SimResult r = RunSim(dir, "0 R\n", "--passes 10 --audio '" + wav + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("sounds/coin.wav"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(wav));
  // The .part file is checked as well, so that no half-written output is left under either name.
  EXPECT_FALSE(std::filesystem::exists(wav + ".part"));
}

}  // namespace
}  // namespace wander
