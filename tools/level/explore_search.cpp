// SPDX-License-Identifier: MIT
#include "explore_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "flow/engine.h"
#include "level/tile_kinds.h"
#include "player/player.h"
#include "player/probes.h"
#include "player/trunc.h"

namespace wander::level_tool {
namespace {

// Half way up a standing figure's body, from its foot line.
constexpr float kMiddleHeight = 7.0f;
// A state with no change for this many passes stays as it is (a figure stuck in a wall).
constexpr int kMostIdlePasses = 64;
// A trap found by the search is checked by a search of its own from there, with narrow cells and
// one life: it is reported only when that search takes every state within this many passes and
// finds no finish. A state with room to roam that search cannot settle is not reported.
constexpr std::int64_t kFirstTrapCheckPasses = 5'000;
constexpr std::int64_t kTrapCheckPasses = 100'000;
constexpr std::int64_t kAllTrapChecksPasses = 600'000;  // for all the traps of one search
// The checks may take as long again as the search itself was allowed.
constexpr double kChecksTimeShare = 1.0;

// What a pass's Update needs to go on from a state; the effect sprites are left out (they never
// feed back into play).
struct Snapshot {
  std::int32_t gamestate = 0, tick = 0, spawntime = 0, scrollx = 0, scrolly = 0;
  std::int32_t lives = 0, coins = 0;
  std::vector<std::array<std::int32_t, 2>> layers;  // on, backon
  std::vector<std::uint32_t> changed;  // front tiles (in row order) whose vis left the start's
  std::vector<TPlayer> players;
  std::int32_t player = -1;
};

struct StateKey {
  std::int32_t gamestate = 0, column = 0, row = 0, action = 0, dir = 0, vx = 0, rising = 0;
  std::uint64_t layers = 0, collected = 0;
  bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
  std::size_t operator()(const StateKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (std::int32_t v : {k.gamestate, k.column, k.row, k.action, k.dir, k.vx, k.rising}) {
      mix(static_cast<std::uint32_t>(v));
    }
    mix(k.layers);
    mix(k.collected);
    return static_cast<std::size_t>(h);
  }
};

enum class EdgeKind : std::uint8_t { kPlain, kDeath, kGiveUp, kGameOver, kFinish, kIdle };

struct Edge {
  std::int32_t to;  // -1 for a finish, a game over or an idle state
  EdgeKind kind;
};

struct Node {
  Snapshot snapshot;
  StateKey key;
  std::int32_t parent = -1;
  std::int64_t press_pass = 0;  // the pass whose keys led here from the parent
  std::uint8_t option = 0;      // index into kOptions
  bool expanded = false;
  std::vector<Edge> edges;
  bool inside = false;  // the figure overlaps solid ground
};

struct Option {
  const char* keys;
  int up, down, left, right, giveup;
};
constexpr Option kOptions[] = {
    {"", 0, 0, 0, 0, 0},  {"U", 1, 0, 0, 0, 0}, {"D", 0, 1, 0, 0, 0},
    {"L", 0, 0, 1, 0, 0}, {"R", 0, 0, 0, 1, 0}, {"X", 0, 0, 0, 0, 1},
};
constexpr std::uint8_t kNoKeys = 0;

std::int32_t FloorDiv(float v, float cell) {
  return static_cast<std::int32_t>(std::floor(static_cast<double>(v) / cell));
}

class Search {
 public:
  // `one_life`: a figure's death or give-up ends the line of play (the search of a trap).
  Search(World& world, const ExploreLimits& limits, bool one_life = false)
      : world_(world), limits_(limits), one_life_(one_life) {
    fall_out_line_ = static_cast<float>(std::int64_t{8} * world.maph + 16);
    TileGrid& grid = world.frontmap;
    for (std::int32_t row = 0; row < grid.height(); ++row) {
      for (std::int32_t column = 0; column < grid.width(); ++column) {
        TTile* tile = grid.At(column, row);
        if (tile == nullptr) continue;
        front_.push_back(tile);
        start_vis_.push_back(tile->vis);
        if (tile->idx == kKindCheckpoint) checkpoints_.push_back(tile);
      }
    }
  }

  ExploreResult Run();
  // Whether the figure of a state can still reach the exit: unknown when the check's search
  // is cut by its budget.
  // kDoomed: every line of play ends in the figure's death, which is no trap either.
  enum class Escape { kYes, kNo, kDoomed, kUnknown };
  Escape CheckTrap(const Snapshot& from, std::int64_t budget);

 private:
  Snapshot Save() {
    Snapshot s;
    s.gamestate = world_.gamestate;
    s.tick = world_.tick;
    s.spawntime = world_.spawntime;
    s.scrollx = world_.scrollx;
    s.scrolly = world_.scrolly;
    s.lives = world_.lives;
    s.coins = world_.coins;
    for (const auto& layer : world_.layers) {
      s.layers.push_back(layer ? std::array<std::int32_t, 2>{layer->on, layer->backon}
                               : std::array<std::int32_t, 2>{0, 0});
    }
    for (std::uint32_t i = 0; i < front_.size(); ++i) {
      if (front_[i]->vis != start_vis_[i]) s.changed.push_back(i);
    }
    for (std::size_t p = 0; p < world_.players.size(); ++p) {
      TPlayer copy = *world_.players[p];
      copy.touched.clear();
      s.players.push_back(std::move(copy));
      if (world_.players[p] == world_.player) s.player = static_cast<std::int32_t>(p);
    }
    return s;
  }

  void Restore(const Snapshot& s) {
    world_.gamestate = s.gamestate;
    world_.tick = s.tick;
    world_.spawntime = s.spawntime;
    world_.scrollx = s.scrollx;
    world_.scrolly = s.scrolly;
    world_.lives = s.lives;
    world_.coins = s.coins;
    for (std::size_t l = 0; l < world_.layers.size(); ++l) {
      if (!world_.layers[l]) continue;
      world_.layers[l]->on = s.layers[l][0];
      world_.layers[l]->backon = s.layers[l][1];
    }
    for (std::size_t i = 0; i < front_.size(); ++i) front_[i]->vis = start_vis_[i];
    for (const std::uint32_t i : s.changed) {
      front_[i]->vis = static_cast<std::uint8_t>(1 - start_vis_[i]);
    }
    world_.players.clear();
    world_.player = nullptr;
    for (std::size_t p = 0; p < s.players.size(); ++p) {
      world_.players.push_back(std::make_shared<TPlayer>(s.players[p]));
      if (static_cast<std::int32_t>(p) == s.player) world_.player = world_.players.back();
    }
    world_.sprites.clear();
  }

  // Whether the controlled figure is exactly where and as it was in `s`.
  bool SameMotion(const Snapshot& s) const {
    if (!world_.player || s.player < 0) return false;
    const TPlayer& a = *world_.player;
    const TPlayer& b = s.players[static_cast<std::size_t>(s.player)];
    return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.action == b.action &&
           a.dir == b.dir;
  }

  StateKey KeyOf() const {
    StateKey k;
    k.gamestate = world_.gamestate;
    for (std::size_t l = 0; l < world_.layers.size() && l < 64; ++l) {
      if (world_.layers[l] && world_.layers[l]->on != 0) k.layers |= std::uint64_t{1} << l;
    }
    // Of what was collected, only the active checkpoint changes what play can do: coins and
    // extra lives are left out, or every set of them would be a state of its own.
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
      h = (h ^ (i * 2 + static_cast<std::uint64_t>(checkpoints_[i]->vis))) * 1099511628211ull;
    }
    k.collected = h;
    if (world_.gamestate == kPlaying && world_.player) {
      const TPlayer& f = *world_.player;
      k.column = FloorDiv(f.x, limits_.cell_width);
      k.row = FloorDiv(f.y, limits_.cell_height);
      k.action = f.action;
      k.dir = f.dir;
      k.vx = f.vx > 0.0f ? 1 : f.vx < 0.0f ? -1 : 0;
      k.rising = f.vy < 0.0f ? 1 : 0;
    } else if (world_.gamestate == kWaiting) {
      k.action = world_.tick >= world_.spawntime ? 1 : 0;  // may a figure spawn yet?
    }
    return k;
  }

  void Pass(const Option& o) {
    Engine::Update(world_, o.up, o.down, o.left, o.right, o.giveup);
    ++passes_run_;
  }

  double Elapsed() const {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    return spent.count();
  }
  bool ChecksOutOfTime() const { return Elapsed() >= limits_.seconds * (1.0 + kChecksTimeShare); }

  bool OutOfBudget() const {
    if (passes_run_ >= limits_.passes) return true;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
    return spent.count() >= limits_.seconds;
  }

  std::int32_t AddNode(Snapshot snapshot, const StateKey& key, std::int32_t parent,
                       std::int64_t press_pass, std::uint8_t option) {
    const auto id = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back({std::move(snapshot), key, parent, press_pass, option, false, {}, false});
    index_.emplace(key, id);
    open_.push({nodes_.back().snapshot.tick, id});
    return id;
  }

  void NoteLost(const TPlayer& f, std::int64_t pass, std::int32_t id, std::int64_t press,
                std::uint8_t option) {
    const std::int32_t column = FloorDiv(f.x, 8.0f);
    const LostWhere where = column < 0              ? LostWhere::kLeft
                            : column >= world_.mapw ? LostWhere::kRight
                                                    : LostWhere::kFloor;
    LostFigure& l = lost_[static_cast<std::size_t>(where)];
    const std::int32_t row = FloorDiv(f.y - 1.0f, 8.0f);
    if (l.count == 0) {
      l = {where, column, column, column, row, 0, pass, ScriptTo(id, press, option)};
    } else if (pass < l.pass) {
      l.pass = pass;
      l.column = column;
      l.row = row;
      l.script = ScriptTo(id, press, option);
    }
    ++l.count;
    l.first_column = std::min(l.first_column, column);
    l.last_column = std::max(l.last_column, column);
  }

  // The solid cell in which the controlled figure's middle stands (half way up its body,
  // in the back or the front grid), if it does: not a probe grazing a corner, the body in it.
  std::optional<std::pair<std::int32_t, std::int32_t>> SolidCellInside() const {
    if (!world_.player || world_.gamestate != kPlaying) return std::nullopt;
    TPlayer probe = *world_.player;  // the probes note what they meet: on a copy
    const std::int32_t x = Trunc(probe.x);
    const std::int32_t y = Trunc(probe.y - kMiddleHeight);
    TouchedTile met;
    if (probe.CollidePoints(world_, x, y, x, y, met) == 0) return std::nullopt;
    return std::pair{FloorDiv(static_cast<float>(x), 8.0f), FloorDiv(static_cast<float>(y), 8.0f)};
  }

  // A new state `id`, reached from `parent`: a figure that comes to overlap solid ground there
  // has climbed into it.
  void NoteClimb(std::int32_t id, std::int32_t parent) {
    const auto cell = SolidCellInside();
    if (!cell) return;
    nodes_[static_cast<std::size_t>(id)].inside = true;
    if (nodes_[static_cast<std::size_t>(parent)].inside) return;
    const std::int64_t pass = nodes_[static_cast<std::size_t>(id)].snapshot.tick;
    auto [it, fresh] = climbs_.try_emplace(*cell, Climb{cell->first, cell->second, 0, pass, {}});
    Climb& c = it->second;
    ++c.count;
    if (fresh || pass <= c.pass) {
      c.pass = pass;
      climb_nodes_[*cell] = id;
    }
  }

  void Expand(std::int32_t id);
  std::vector<Press> ScriptTo(std::int32_t id, std::int64_t last_pass = -1,
                              std::uint8_t last_option = kNoKeys) const;
  void Analyse(ExploreResult& result);
  bool SampledFinish(std::int32_t id);

  World& world_;
  ExploreLimits limits_;
  bool one_life_ = false;
  std::int64_t beyond_horizon_ = 0;  // lines of play cut at the horizon
  std::int64_t loops_ = 0;           // lines of play that go on for ever
  std::int64_t check_passes_ = 0;    // passes run by the checks of traps
  float fall_out_line_;
  std::vector<TTile*> front_;  // every front tile, in row order
  std::vector<std::uint8_t> start_vis_;
  std::vector<const TTile*> checkpoints_;
  std::vector<Node> nodes_;
  std::unordered_map<StateKey, std::int32_t, StateKeyHash> index_;
  using Open = std::pair<std::int32_t, std::int32_t>;  // tick, node
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open_;
  std::int64_t passes_run_ = 0;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();

  std::int64_t finish_pass_ = -1;
  std::int32_t finish_node_ = -1;
  std::int64_t finish_press_ = 0;
  std::uint8_t finish_option_ = kNoKeys;
  std::int32_t finish_column_ = -1, finish_row_ = -1;
  std::array<LostFigure, 3> lost_{};                               // by LostWhere
  std::map<std::pair<std::int32_t, std::int32_t>, Climb> climbs_;  // by the cell entered
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> climb_nodes_;
};

void Search::Expand(std::int32_t id) {
  nodes_[static_cast<std::size_t>(id)].expanded = true;
  const std::int32_t state = nodes_[static_cast<std::size_t>(id)].snapshot.gamestate;
  for (std::uint8_t o = 0; o < std::size(kOptions); ++o) {
    const Option& option = kOptions[o];
    // Waiting for a spawn only Left or Right can do anything (Up moves nothing but the view).
    if (state == kWaiting && (option.up || option.down || option.giveup)) continue;
    if (one_life_ && option.giveup) continue;
    const Node& node = nodes_[static_cast<std::size_t>(id)];
    Restore(node.snapshot);
    const StateKey from = node.key;
    const std::int64_t press = node.snapshot.tick;
    const std::int32_t lives = world_.lives;
    const std::shared_ptr<TPlayer> controlled = world_.player;
    Pass(option);
    Edge edge{-1, EdgeKind::kIdle};
    for (int idle = 1;; ++idle) {
      if (world_.gamestate == kLevelDone || world_.gamestate == kWon) {
        edge.kind = EdgeKind::kFinish;
        const std::int64_t finished = world_.tick - 1;
        if (finish_pass_ < 0 || finished < finish_pass_) {
          finish_pass_ = finished;
          finish_node_ = id;
          finish_press_ = press;
          finish_option_ = o;
          if (controlled) {
            finish_column_ = FloorDiv(controlled->x, 8.0f);
            finish_row_ = FloorDiv(controlled->y - 1.0f, 8.0f);
          }
        }
        break;
      }
      if (world_.gamestate == kGameOver) {
        edge.kind = EdgeKind::kGameOver;
        break;
      }
      const StateKey key = KeyOf();
      if (world_.lives < lives || !(key == from)) {
        edge.kind = world_.lives >= lives ? EdgeKind::kPlain
                    : option.giveup       ? EdgeKind::kGiveUp
                                          : EdgeKind::kDeath;
        if (edge.kind == EdgeKind::kDeath && controlled && controlled->y > fall_out_line_) {
          NoteLost(*controlled, world_.tick - 1, id, press, o);
        }
        const auto found = index_.find(key);
        if (one_life_ && edge.kind != EdgeKind::kPlain) {
          // the line of play ends with the figure
        } else if (found != index_.end()) {
          edge.to = found->second;
          // Back to the very place and motion of a state no later than this one: a loop the
          // figure may keep up for ever.
          const Snapshot& seen = nodes_[static_cast<std::size_t>(edge.to)].snapshot;
          if (seen.tick <= press && SameMotion(seen)) ++loops_;
        } else if (world_.tick <= limits_.horizon) {
          edge.to = AddNode(Save(), key, id, press, o);
          NoteClimb(edge.to, id);
        }
        break;
      }
      if (idle >= kMostIdlePasses) {
        ++loops_;  // nothing changes any more: it stays so
        break;
      }
      Pass(kOptions[kNoKeys]);
    }
    // A state beyond the horizon is cut, like one beyond the budget: neither is known.
    if (edge.to < 0 && edge.kind == EdgeKind::kPlain && !one_life_) {
      edge.kind = EdgeKind::kIdle;
      edge.to = -2;
      ++beyond_horizon_;
    } else if (edge.to < 0 && edge.kind == EdgeKind::kPlain) {
      ++beyond_horizon_;
    }
    nodes_[static_cast<std::size_t>(id)].edges.push_back(edge);
  }
}

std::vector<Press> Search::ScriptTo(std::int32_t id, std::int64_t last_pass,
                                    std::uint8_t last_option) const {
  std::vector<Press> presses;
  if (last_option != kNoKeys) presses.push_back({last_pass, kOptions[last_option].keys});
  for (std::int32_t n = id; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent) {
    const Node& node = nodes_[static_cast<std::size_t>(n)];
    if (node.parent >= 0 && node.option != kNoKeys) {
      presses.push_back({node.press_pass, kOptions[node.option].keys});
    }
  }
  std::reverse(presses.begin(), presses.end());
  return presses;
}

// With wide and with narrow cells, as the main search: either may find what the other misses.
Search::Escape Search::CheckTrap(const Snapshot& from, std::int64_t budget) {
  Escape escape = Escape::kNo;
  for (const float width : {4.0f, 1.0f}) {
    ExploreLimits limits = limits_;
    limits.passes = budget;
    limits.cell_width = width;
    limits.horizon = from.tick + 20'000;
    Search check(world_, limits, true);
    check.start_vis_ = start_vis_;  // what `from` has collected is counted from the same start
    check.Restore(from);
    check.AddNode(check.Save(), check.KeyOf(), -1, from.tick, kNoKeys);
    bool cut = false;
    while (!check.open_.empty() && check.finish_pass_ < 0) {
      if (check.passes_run_ >= limits.passes || ChecksOutOfTime()) {
        cut = true;
        break;
      }
      const std::int32_t id = check.open_.top().second;
      check.open_.pop();
      check.Expand(id);
    }
    passes_run_ += check.passes_run_;
    check_passes_ += check.passes_run_;
    if (check.finish_pass_ >= 0) return Escape::kYes;
    if (cut || check.beyond_horizon_ > 0) {
      escape = Escape::kUnknown;
    } else if (check.loops_ == 0 && escape == Escape::kNo) {
      escape = Escape::kDoomed;
    }
  }
  return escape;
}

void Search::Analyse(ExploreResult& result) {
  const std::size_t n = nodes_.size();
  // Backwards over the plain edges (the figure lives on): which states reach a finish with
  // this figure, and which reach a state not taken yet (so nothing is known of them).
  std::vector<std::vector<std::int32_t>> back_plain(n);
  std::vector<char> reach_life(n, 0), unknown_life(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Node& node = nodes_[i];
    if (!node.expanded) unknown_life[i] = 1;
    for (const Edge& e : node.edges) {
      if (e.kind == EdgeKind::kFinish) reach_life[i] = 1;
      if (e.to == -2) unknown_life[i] = 1;
      if (e.to >= 0 && e.kind == EdgeKind::kPlain) {
        back_plain[static_cast<std::size_t>(e.to)].push_back(static_cast<std::int32_t>(i));
      }
    }
  }
  auto spread = [&](std::vector<char>& mark, const std::vector<std::vector<std::int32_t>>& back) {
    std::vector<std::int32_t> work;
    for (std::size_t i = 0; i < n; ++i) {
      if (mark[i]) work.push_back(static_cast<std::int32_t>(i));
    }
    while (!work.empty()) {
      const std::int32_t i = work.back();
      work.pop_back();
      for (const std::int32_t from : back[static_cast<std::size_t>(i)]) {
        if (!mark[static_cast<std::size_t>(from)]) {
          mark[static_cast<std::size_t>(from)] = 1;
          work.push_back(from);
        }
      }
    }
  };
  spread(reach_life, back_plain);
  spread(unknown_life, back_plain);

  // Doomed: whatever is pressed (but give-up), the figure dies. Such a state is no trap.
  std::vector<char> doomed(n, 0);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < n; ++i) {
      const Node& node = nodes_[i];
      if (doomed[i] || reach_life[i] || unknown_life[i] || node.snapshot.gamestate != kPlaying) {
        continue;
      }
      bool all_die = !node.edges.empty();
      for (const Edge& e : node.edges) {
        if (e.kind == EdgeKind::kGiveUp) continue;
        const bool dies = e.kind == EdgeKind::kDeath || e.kind == EdgeKind::kGameOver ||
                          (e.kind == EdgeKind::kPlain && doomed[static_cast<std::size_t>(e.to)]);
        if (!dies) {
          all_die = false;
          break;
        }
      }
      if (all_die) doomed[i] = changed = 1;
    }
  }

  // Traps: alive, fully explored, no way to the exit and no death of its own. Grouped by the
  // plain edges between them, each group reported once, at its earliest state.
  std::vector<char> trapped(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    trapped[i] = nodes_[i].snapshot.gamestate == kPlaying && !reach_life[i] && !unknown_life[i] &&
                 !doomed[i];
  }
  // Each way into a trap is reported by the cell where the figure enters it: the earliest
  // entry of each cell, with the script that gets there.
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> by_cell;
  for (std::size_t i = 0; i < n; ++i) {
    const Node& node = nodes_[i];
    // Entered from a state that is known to be no trap; a parent not yet known might turn out to
    // be one when the search goes further, and then this is no way in.
    const auto parent = static_cast<std::size_t>(node.parent);
    if (!trapped[i] || (node.parent >= 0 && (trapped[parent] || unknown_life[parent]))) {
      continue;
    }
    const TPlayer& f = node.snapshot.players[static_cast<std::size_t>(node.snapshot.player)];
    const std::pair<std::int32_t, std::int32_t> cell{FloorDiv(f.x, 8.0f),
                                                     FloorDiv(f.y - 1.0f, 8.0f)};
    const auto [it, fresh] = by_cell.emplace(cell, result.dead_ends.size());
    if (!fresh) {
      DeadEnd& d = result.dead_ends[it->second];
      ++d.entries;
      if (node.snapshot.tick < d.pass) {
        d.pass = node.snapshot.tick;
        d.state = static_cast<std::int32_t>(i);
      }
      continue;
    }
    DeadEnd d{};
    d.column = cell.first;
    d.row = cell.second;
    d.entries = 1;
    d.pass = node.snapshot.tick;
    d.state = static_cast<std::int32_t>(i);
    result.dead_ends.push_back(d);
  }
  // Small traps settle within a small budget; only what is left unknown gets the large one.
  std::vector<Escape> escapes(result.dead_ends.size(), Escape::kUnknown);
  for (const std::int64_t budget : {kFirstTrapCheckPasses, kTrapCheckPasses}) {
    for (std::size_t d = 0; d < escapes.size(); ++d) {
      // Past the checks' budget a trap stays unknown, and unknown is not reported.
      if (escapes[d] != Escape::kUnknown || check_passes_ >= kAllTrapChecksPasses ||
          ChecksOutOfTime()) {
        continue;
      }
      escapes[d] =
          CheckTrap(nodes_[static_cast<std::size_t>(result.dead_ends[d].state)].snapshot, budget);
    }
  }
  std::size_t kept = 0;
  for (std::size_t d = 0; d < escapes.size(); ++d) {
    if (escapes[d] == Escape::kNo) result.dead_ends[kept++] = std::move(result.dead_ends[d]);
  }
  result.dead_ends.resize(kept);
  for (DeadEnd& d : result.dead_ends) d.script = ScriptTo(d.state);
  std::sort(result.dead_ends.begin(), result.dead_ends.end(),
            [](const DeadEnd& a, const DeadEnd& b) { return a.pass < b.pass; });
}

ExploreResult Search::Run() {
  ExploreResult result;
  AddNode(Save(), KeyOf(), -1, 0, kNoKeys);
  bool cut = false;
  while (!open_.empty()) {
    const auto [tick, id] = open_.top();
    if (finish_pass_ >= 0 && tick >= finish_pass_) break;  // nothing open can finish sooner
    if (OutOfBudget()) {
      cut = true;
      break;
    }
    open_.pop();
    Expand(id);
  }
  // Without a finish, every state must be taken for the search to be complete; with one, the
  // states after it are not needed for the fastest finish, but they are for traps: go on
  // within the budget.
  while (!cut && !open_.empty()) {
    if (OutOfBudget()) {
      cut = true;
      break;
    }
    const std::int32_t id = open_.top().second;
    open_.pop();
    Expand(id);
  }
  result.complete = !cut;
  result.finish_pass = finish_pass_;
  result.finish_column = finish_column_;
  result.finish_row = finish_row_;
  for (auto& [cell, climb] : climbs_) {
    climb.script = ScriptTo(climb_nodes_[cell]);
    result.climbs.push_back(std::move(climb));
  }
  std::sort(result.climbs.begin(), result.climbs.end(), [](const Climb& a, const Climb& b) {
    return std::tie(a.pass, a.column, a.row) < std::tie(b.pass, b.column, b.row);
  });
  if (finish_node_ >= 0)
    result.finish_script = ScriptTo(finish_node_, finish_press_, finish_option_);
  Analyse(result);
  result.states = static_cast<std::int64_t>(nodes_.size());
  result.passes_run = passes_run_;
  for (LostFigure& l : lost_) {
    if (l.count > 0) result.lost.push_back(std::move(l));
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
  result.seconds = spent.count();
  return result;
}

}  // namespace

ExploreResult Explore(World& world, const ExploreLimits& limits) {
  Search search(world, limits);
  return search.Run();
}

}  // namespace wander::level_tool
