#include "platform/canvas.h"
// PENDING: the canvas operations.
namespace wander {
void Canvas::ClearScreen() { pixels_.fill(0); }
void Canvas::SetDrawOrigin(float x, float y) { origin_x_ = x; origin_y_ = y; }
void Canvas::SetDrawColor(int r, int g, int b) { r_ = std::uint8_t(r); g_ = std::uint8_t(g); b_ = std::uint8_t(b); }
void Canvas::SetBlendMode(int mode) { blend_mode_ = mode; }
void Canvas::FillRect(float, float, float, float) {}
void Canvas::DrawCell(const CellImage&, float, float, int) {}
void Canvas::DrawString(std::string_view, float, float) {}
}  // namespace wander
