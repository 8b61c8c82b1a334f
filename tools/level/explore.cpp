// SPDX-License-Identifier: MIT
// `wander-level explore`: what the search found, as a designer reads it, and the exit status.
#include "explore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <tuple>

#include "error.h"
#include "explore_search.h"
#include "platform/atomic_write.h"
#include "platform/files.h"
#include "verify.h"

namespace wander::level_tool {
namespace {

// Searches one level at three cell sizes, merges the results and prints them as findings.
// ParseArgs fills Options; a solution, when given, is played before the searches, since its finish
// pass sets their horizon and the limit for shortcuts. Merge folds each search into one
// ExploreResult; the report lambda then holds each finding's key against the known file and
// --fail-on, and has ScriptWriter save its keys. The exit status is 0 when nothing fails, 1 when a
// finding does and 2 for bad arguments, while a solution that does not finish the level is thrown
// as an Error.
constexpr int kClean = 0;
constexpr int kFindings = 1;
// A finish faster than this share of the solution's is a shortcut.
constexpr double kShortcutShare = 0.8;

// The kinds of finding, as --fail-on and the known file name them.
constexpr const char* kKinds[] = {"shortcut", "dead-end", "lost", "climb"};

// An empty string means that the argument was not given. fail_on holds the defaults until
// --fail-on replaces the whole set, so "--fail-on lost" no longer fails on shortcuts or dead ends.
struct Options {
  std::string level, solution, known, scripts;
  std::set<std::string> fail_on = {"shortcut", "dead-end"};
  ExploreLimits limits;
};

std::set<std::string> ParseKinds(const std::string& list) {
  std::set<std::string> kinds;
  std::size_t start = 0;
  // The bound is <= so that an empty last item is still looked at and refused: "lost," has size 5,
  // and the second turn starts at 5 with an empty kind. In "lost,climb" the end of the text, 10,
  // stands in for the missing comma, so start becomes 11 and the loop ends.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string kind = list.substr(start, comma - start);
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds)) {
      throw std::invalid_argument("--fail-on takes shortcut, dead-end, lost and climb, not '" +
                                  kind + "'");
    }
    kinds.insert(kind);
    start = comma + 1;
  }
  return kinds;
}

std::int64_t ParseCount(const std::string& text, const std::string& option) {
  std::size_t used = 0;
  // Starts at -1 so that an empty text is refused below: stoll throws, used stays 0 and equals the
  // size, and the value alone shows the fault.
  long long value = -1;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
  }
  // "12x" gives 12 with 2 of 3 characters used, so trailing text is refused. A number too large
  // for long long makes stoll throw, which leaves used at 0.
  if (used != text.size() || value <= 0) {
    throw std::invalid_argument(option + " needs a whole number above 0, not '" + text + "'");
  }
  return value;
}

Options ParseArgs(const Args& args) {
  Options o;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--passes" && has_value) {
      o.limits.passes = ParseCount(args[++i], a);
    } else if (a == "--seconds" && has_value) {
      o.limits.seconds = static_cast<double>(ParseCount(args[++i], a));
    } else if (a == "--known" && has_value) {
      o.known = args[++i];
    } else if (a == "--scripts" && has_value) {
      o.scripts = args[++i];
    } else if (a == "--fail-on" && has_value) {
      o.fail_on = ParseKinds(args[++i]);
    } else if (a.rfind("--", 0) == 0) {
      // An option that needs a value but stands last also ends here, because has_value is false
      // for it.
      throw std::invalid_argument("unknown option '" + a + "'");
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty() || positional.size() > 2) {
    throw std::invalid_argument("explore needs LEVEL and may take a SOLUTION");
  }
  o.level = positional[0];
  if (positional.size() == 2) o.solution = positional[1];
  return o;
}

// The findings a level is known to have, one a line: "shortcut" or "dead-end COLUMN ROW"; `#`
// starts a comment. A level without the file is known to have none.
std::set<std::string> ReadKnown(const std::string& path) {
  std::set<std::string> known;
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return known;
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  std::string text(bytes.begin(), bytes.end());
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
      line.pop_back();
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.erase(0, 1);
    // The trimmed line must equal a finding's key exactly, single spaces included, as in "dead-end
    // 12 3". A line that equals no key is kept and has no effect.
    if (!line.empty()) known.insert(line);
    start = end + 1;
  }
  return known;
}

// Wide cells merge more states and reach further; narrow ones find what needs a press at the very
// pixel; short ones what needs it at the very height (a drop that catches a ledge's corner).
struct CellSize {
  float width, height;
};
constexpr CellSize kCellSizes[] = {{4.0f, 8.0f}, {1.0f, 8.0f}, {1.0f, 2.0f}};

// Adds what a second search found to the first's: the faster finish, the dead ends of cells not
// yet known, the lost figures.
void Merge(ExploreResult& into, ExploreResult from) {
  // The first merge goes into a fresh result whose own complete flag says nothing yet, so that
  // flag is passed over. From then on, one search cut short makes the whole incomplete.
  const bool first = into.states == 0;
  into.states += from.states;
  into.passes_run += from.passes_run;
  into.seconds += from.seconds;
  into.complete = (first || into.complete) && from.complete;
  // A negative finish_pass means no finish. Pass, script and cell are taken together, so the
  // script belongs to the finish that is reported; on a tie the earlier search's finish stays.
  if (from.finish_pass >= 0 && (into.finish_pass < 0 || from.finish_pass < into.finish_pass)) {
    into.finish_pass = from.finish_pass;
    into.finish_script = std::move(from.finish_script);
    into.finish_column = from.finish_column;
    into.finish_row = from.finish_row;
  }
  for (Climb& c : from.climbs) {
    auto same = std::find_if(into.climbs.begin(), into.climbs.end(), [&](const Climb& e) {
      return e.column == c.column && e.row == c.row;
    });
    if (same == into.climbs.end()) {
      into.climbs.push_back(std::move(c));
      continue;
    }
    // Counts add up over the searches, while pass and script come from the earliest climb into the
    // cell.
    same->count += c.count;
    if (c.pass < same->pass) {
      same->pass = c.pass;
      same->script = std::move(c.script);
    }
  }
  // A merge can add cells or lower a pass, so the order is restored each time. Column and row
  // break ties, which keeps the report's order fixed for the same findings.
  std::sort(into.climbs.begin(), into.climbs.end(), [](const Climb& a, const Climb& b) {
    return std::tie(a.pass, a.column, a.row) < std::tie(b.pass, b.column, b.row);
  });
  for (DeadEnd& d : from.dead_ends) {
    auto same = std::find_if(into.dead_ends.begin(), into.dead_ends.end(), [&](const DeadEnd& e) {
      return e.column == d.column && e.row == d.row;
    });
    // For a cell already listed, the record with the earlier pass is kept whole, so its entries
    // are one search's count and not a sum as for climbs.
    if (same == into.dead_ends.end()) {
      into.dead_ends.push_back(std::move(d));
    } else if (d.pass < same->pass) {
      *same = std::move(d);
    }
  }
  std::sort(into.dead_ends.begin(), into.dead_ends.end(), [](const DeadEnd& a, const DeadEnd& b) {
    return std::tie(a.pass, a.column, a.row) < std::tie(b.pass, b.column, b.row);
  });
  for (LostFigure& l : from.lost) {
    auto same = std::find_if(into.lost.begin(), into.lost.end(),
                             [&](const LostFigure& e) { return e.where == l.where; });
    if (same == into.lost.end()) {
      into.lost.push_back(std::move(l));
      continue;
    }
    same->count += l.count;
    // The range grows to cover both searches: columns 3..7 and 5..12 become 3..12.
    same->first_column = std::min(same->first_column, l.first_column);
    same->last_column = std::max(same->last_column, l.last_column);
    if (l.pass < same->pass) {
      same->pass = l.pass;
      same->script = std::move(l.script);
    }
  }
  std::sort(into.lost.begin(), into.lost.end(),
            [](const LostFigure& a, const LostFigure& b) { return a.where < b.where; });
}

// A finding's key script, as a file that verify and wander-sim play: `DIR/LEVEL.FINDING.solution`.
// Without --scripts nothing is written; the report says where the scripts would go.
class ScriptWriter {
 public:
  ScriptWriter(std::string dir, const std::string& level)
      : dir_(std::move(dir)), stem_(std::filesystem::path(level).stem().string()) {}

  // " (key script: PATH)", or "" without a folder.
  std::string Write(const std::string& finding, const std::string& about,
                    const std::vector<Press>& script) const {
    if (dir_.empty()) return "";
    std::string name = finding;
    // Keys hold spaces, file names get dashes: "dead-end 12 3" for maps/cave.dat is written to
    // DIR/cave.dead-end-12-3.solution.
    std::replace(name.begin(), name.end(), ' ', '-');
    const std::string path =
        (std::filesystem::path(dir_) / (stem_ + "." + name + ".solution")).string();
    // The text in about fills a single '#' line, so it must hold no line break. The presses
    // follow, one a line, as pass and keys.
    std::string text = "# wander-level explore: " + about + "\n";
    for (const Press& p : script) text += std::to_string(p.pass) + " " + p.keys + "\n";
    std::filesystem::create_directories(dir_);
    WriteFileAtomically(path, text);
    return " (key script: " + path + ")";
  }
  bool writes() const { return !dir_.empty(); }

 private:
  std::string dir_, stem_;
};

// The set is sorted, so the default kinds print as "dead-end,shortcut" whatever order they were
// given in.
std::string JoinKinds(const std::set<std::string>& kinds) {
  std::string text;
  for (const std::string& k : kinds) text += (text.empty() ? "" : ",") + k;
  return text;
}

std::string WaysIn(std::int64_t count) {
  return std::to_string(count) + (count == 1 ? " way in" : " ways in");
}

std::string Cell(std::int32_t column, std::int32_t row) {
  return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

}  // namespace

int Explore(const Args& args) {
  Options options;
  try {
    options = ParseArgs(args);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "wander-level explore: %s\n", e.what());
    return 2;
  }
  const std::set<std::string> known = ReadKnown(options.known);
  std::int64_t solution_pass = -1;
  if (!options.solution.empty()) {
    // This pass also bounds the searches through the horizon set below: a solution that finishes
    // at pass 1000 gives 2000 + 500 = 2500.
    solution_pass = FinishPass(options.level, InputScript::Read(options.solution));
    if (solution_pass < 0) {
      throw Error(options.solution, "the solution does not finish the level");
    }
    // States later than a generous margin past the solution tell nothing about it.
    options.limits.horizon = solution_pass * 2 + 500;
  }

  // Three searches, with wide, narrow and short cells; what any finds counts.
  ExploreResult r;
  for (const CellSize& size : kCellSizes) {
    // Each search gets a fresh copy, so --passes and --seconds are budgets for one search and not
    // for the three together: --seconds 60 grants 60 to each.
    ExploreLimits limits = options.limits;
    limits.cell_width = size.width;
    limits.cell_height = size.height;
    ExploreResult one;
    PlayLevelAlone(options.level, InputScript{}, [&](HeadlessRun& run) {
      // The search starts from the world of the first pass (the level just loaded), right
      // before its update; what the pass then does with the searched world is of no interest.
      bool searched = false;
      run.Step([&](const World&) {
        // The world and the limits select the overload that does the search, so this is no
        // recursion into the command.
        one = level_tool::Explore(run.world(), limits);
        searched = true;
      });
      // Without this check a level that never reached the callback would leave an empty result,
      // which would read as a search that found nothing.
      if (!searched) throw Error(options.level, "the level did not load");
    });
    Merge(r, std::move(one));
  }

  const char* level = options.level.c_str();
  const ScriptWriter scripts(options.scripts, options.level);
  // States, passes and seconds are sums over the three searches, and "every state taken" needs all
  // three to be complete.
  std::printf("%s: %lld states in %lld passes, %.1f s%s\n", level, static_cast<long long>(r.states),
              static_cast<long long>(r.passes_run), r.seconds,
              r.complete ? ", every state taken" : ", cut by the budget");
  int failing = 0;
  // One finding: its line, whether the known file lists it, and whether its kind fails the run.
  auto report = [&](const std::string& kind, const std::string& key, const std::string& text,
                    const std::vector<Press>& script) {
    const bool is_known = known.contains(key);
    // A known finding is still printed and its script still written; it just does not count
    // towards the exit status.
    const bool fails = !is_known && options.fail_on.contains(kind);
    if (fails) ++failing;
    // The key in the brackets is the very text that, as a line of the known file, marks this
    // finding as known.
    std::printf("%s: %s [%s%s]%s\n", level, text.c_str(), key.c_str(), is_known ? ", known" : "",
                scripts.Write(key, text, script).c_str());
  };

  // Neither a missing finish nor the fastest one goes through report, so neither changes the exit
  // status by itself.
  if (r.finish_pass < 0) {
    std::printf("%s: no finish found\n", level);
  } else {
    const std::string text = "fastest finish found at pass " + std::to_string(r.finish_pass) +
                             ", at the exit in " + Cell(r.finish_column, r.finish_row);
    std::printf("%s: %s%s\n", level, text.c_str(),
                scripts.Write("fastest", text, r.finish_script).c_str());
  }
  if (solution_pass >= 0) {
    // With a solution at pass 1000, a finish at 799 is a shortcut and one at 800 is not; 799
    // prints as 79%, since the integer division drops the fraction. A solution at pass 0 never
    // reaches that division, as no finish pass from 0 up lies below 0.
    const bool shortcut =
        r.finish_pass >= 0 &&
        static_cast<double>(r.finish_pass) < kShortcutShare * static_cast<double>(solution_pass);
    if (shortcut) {
      report("shortcut", "shortcut",
             "shortcut: the exit in " + Cell(r.finish_column, r.finish_row) +
                 " is reached at pass " + std::to_string(r.finish_pass) +
                 ", the solution's at pass " + std::to_string(solution_pass) + " (" +
                 std::to_string(r.finish_pass * 100 / solution_pass) + "%)",
             r.finish_script);
    } else {
      std::printf("%s: the solution finishes at pass %lld: no finish 20%% faster\n", level,
                  static_cast<long long>(solution_pass));
    }
  }
  for (const DeadEnd& d : r.dead_ends) {
    report("dead-end", "dead-end " + std::to_string(d.column) + " " + std::to_string(d.row),
           "dead end at " + Cell(d.column, d.row) + ", first at pass " + std::to_string(d.pass) +
               " (" + WaysIn(d.entries) + "): from here this figure can no longer reach the exit",
           d.script);
  }
  // Climbs, and the lost figures after them, are outside the default fail_on set: they are
  // reported, but fail the run just when --fail-on names them.
  for (const Climb& c : r.climbs) {
    report("climb", "climb " + std::to_string(c.column) + " " + std::to_string(c.row),
           "a figure climbs into the solid ground of " + Cell(c.column, c.row) +
               ", first at pass " + std::to_string(c.pass) + " (" + WaysIn(c.count) + ")",
           c.script);
  }
  for (const LostFigure& l : r.lost) {
    static const char* const kWhere[] = {"left", "floor", "right"};
    static const char* const kHow[] = {"past the left side", "through the floor",
                                       "past the right side"};
    // The value indexes both arrays, so it must run 0, 1, 2 in their order: left, floor, right.
    const auto where = static_cast<std::size_t>(l.where);
    report("lost", std::string("lost ") + kWhere[where],
           std::to_string(l.count) + " figures lost " + kHow[where] + " (columns " +
               std::to_string(l.first_column) + ".." + std::to_string(l.last_column) +
               "), the first at pass " + std::to_string(l.pass) + " in " + Cell(l.column, l.row),
           l.script);
  }
  if (!scripts.writes()) {
    std::printf("%s: --scripts DIR writes each finding's key script\n", level);
  }
  // Known findings and kinds outside fail_on may have been printed above and still lead here.
  if (failing == 0) {
    std::printf("%s: nothing that fails (%s)\n", level, JoinKinds(options.fail_on).c_str());
    return kClean;
  }
  return kFindings;
}

}  // namespace wander::level_tool
