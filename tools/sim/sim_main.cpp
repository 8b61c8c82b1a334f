// SPDX-License-Identifier: MIT
// wander-sim: the game's main-loop passes without a window, keys from a script, a trace of
// every pass and pictures of chosen passes.
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "error.h"
#include "game/app.h"
#include "game/summary_line.h"
#include "level/folder_store.h"
#include "platform/null/null_platform.h"
#include "platform/png.h"
#include "platform/wav.h"
#include "sim_options.h"
#include "sim_setup.h"
#include "trace_file.h"
#include "trace_writer.h"

namespace {

using namespace wander;

// Plays a run of the game without a window and reports on it. main turns the command line into
// Options, and Run reads the key script, builds an App on a NullPlatform and calls Pass until the
// wanted count is reached. Two observers hook into the passes: one before the update, one after it
// that writes the trace line and the pictures. Errors end up as an exit code, which tells bad
// input apart from a failed run.
constexpr int kExitRunFailed = 1;  // a level, the picture or an output file
constexpr int kExitBadInput = 2;   // the command line or the key script

void Warn(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// The script is read in its own try block because the same Error type means exit code 2 there and
// 1 in the block below.
int Run(const sim::Options& options) {
  InputScript script;
  try {
    if (!options.input.empty()) {
      script = InputScript::Read(options.input, Warn);
    }
  } catch (const Error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kExitBadInput;
  }
  // Has to be computed before the script is moved into the App's setup. An explicit --passes 0 is
  // kept as 0, while a negative value falls back to the script, with 1 as the least.
  const std::int64_t passes =
      options.passes >= 0 ? options.passes : std::max<std::int64_t>(1, script.PassesToPlay());

  try {
    const auto store = std::make_shared<const FolderStore>(options.dir);
    std::multimap<std::int64_t, std::string> shots;
    for (const sim::Shot& shot : options.shots) shots.emplace(shot.pass, shot.file);
    sim::TraceFile trace(options.trace);
    sim::TraceWriter writer;
    std::optional<WavWriter> wav;
    if (!options.audio.empty()) wav.emplace(options.audio);
    // The sink refers to wav, so wav is declared before platform and is destroyed after it.
    NullPlatform platform(
        wav ? NullAudio::Sink([&](std::span<const std::int16_t> frames) { wav->Append(frames); })
            : NullAudio::Sink());
    std::unique_ptr<App> app;
    try {
      app = std::make_unique<App>(platform, sim::SetupOf(options, store, std::move(script)));
    } catch (const LevelOutOfRange& e) {
      throw e.OfScript(store->MapsName());
    }
    World& world = app->play().world();
    world.vislog.on = trace.active();
    app->play().set_observers(
        [&](const World& w) {
          if (trace.active()) writer.BeforeUpdate(w);
        },
        [&](std::int64_t pass, const KeyCounts& keys, const World& w, const Canvas& canvas) {
          if (trace.active()) trace.WriteLine(writer.Line(pass, keys, w));
          // Several --shot options may name the same pass, so a multimap holds them and each gets
          // its file.
          const auto [first, last] = shots.equal_range(pass);
          for (auto it = first; it != last; ++it) {
            WritePng(it->second, CanvasPicture(canvas), options.scale);
          }
        });
    try {
      while (app->passes() < passes) app->Pass();
    } catch (const Error&) {
      trace.Finish(options.trace);  // the passes before the fault stay in the trace
      throw;
    }
    trace.Finish(options.trace);
    if (wav) wav->Finish();

    // With the trace on standard output the summary goes to stderr, so that stdout holds JSON
    // lines alone.
    std::FILE* summary = options.trace == "-" ? stderr : stdout;
    std::fprintf(summary, "%s\n", SummaryLine(app->passes(), app->world()).c_str());
    for (const sim::Shot& shot : options.shots) {
      // Passes count from 0: a run of 100 ends with pass 99, so a shot for pass 100 is reported
      // here. The exit code stays 0.
      if (shot.pass >= passes) {
        std::fprintf(stderr, "wander-sim: no picture for %s: the run ended before pass %lld\n",
                     shot.file.c_str(), static_cast<long long>(shot.pass));
      }
    }
    return 0;
  } catch (const Error& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", e.what());
    return kExitRunFailed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  wander::sim::Options options;
  try {
    options = wander::sim::ParseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "wander-sim: %s\n%s", e.what(), wander::sim::kUsage);
    return kExitBadInput;
  }
  if (options.help) {
    std::fputs(wander::sim::kUsage, stdout);
    std::fputs(wander::sim::kReference, stdout);
    return 0;
  }
  return Run(options);
}
