#include "game/pass.h"
// PENDING: the level list and the loop pass.
namespace wander {
void LoadMaps(World&, const std::string&) {}
void RunPass(World&, const std::string&, KeyInput&, Canvas&, const CellImages&) {}
}  // namespace wander
