#include "flow/engine.h"
// PENDING: loading a level into play.
namespace wander::Engine {
int Load(World&, const std::string&) { return 0; }
}  // namespace wander::Engine
