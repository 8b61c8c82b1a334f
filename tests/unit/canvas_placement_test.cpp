// SPDX-License-Identifier: MIT
#include "platform/canvas_placement.h"

#include <gtest/gtest.h>

namespace wander {
namespace {

// Checks PlaceCanvas against window sizes with known answers: at 1000x700 the 200x150 picture fits
// 4 times as 800x600, leaving margins of 100 and 50.
TEST(CanvasPlacement, TheLargestWholeFactorThatFitsCentred) {
  struct Case {
    int w, h;
    CanvasPlacement expect;
  };
  // Odd leftovers round down (199 gives 99), and a window too small keeps factor 1 with offset 0,
  // never negative.
  const Case cases[] = {
      {200, 150, {1, 0, 0}},     {799, 599, {3, 99, 74}},    {800, 600, {4, 0, 0}},
      {1000, 700, {4, 100, 50}}, {1001, 691, {4, 100, 45}},  {600, 400, {2, 100, 50}},
      {1280, 800, {5, 140, 25}}, {1920, 1080, {7, 260, 15}}, {3840, 2160, {14, 520, 30}},
      {2000, 150, {1, 900, 0}},  {199, 149, {1, 0, 0}},      {100, 400, {1, 0, 125}},
      {0, 0, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceCanvas(c.w, c.h), c.expect) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace wander
