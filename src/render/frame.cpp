#include "render/frame.h"
// PENDING: the frame.
namespace wander::Engine {
int Draw(const World&, Canvas& canvas, const CellImages&) { canvas.ClearScreen(); return 0; }
}  // namespace wander::Engine
