#include "flow/engine.h"
// PENDING: the per-tick update.
namespace wander::Engine {
int Update(World&, int, int, int, int) { return 0; }
}  // namespace wander::Engine
