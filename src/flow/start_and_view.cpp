#include "flow/engine.h"
// PENDING: spawn point, checkpoints, view.
namespace wander::Engine {
std::array<std::int32_t, 2> FindStart(const World&) { return {-1, 0}; }
int Uncheckpoints(World&) { return 0; }
int ScrollMap(World&, std::int32_t, std::int32_t) { return 0; }
int ScrollToStart(World&) { return 0; }
}  // namespace wander::Engine
