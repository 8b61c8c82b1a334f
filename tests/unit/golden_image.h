// SPDX-License-Identifier: MIT
#pragma once
// Comparing a frame with its expected picture in tests/golden/, pixel for pixel.
//
// A frame that differs fails the test, writes the frame next to the build and names both files.
// WANDER_UPDATE_GOLDENS=1 writes the frames as the new expected pictures instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "error.h"
#include "platform/canvas.h"
#include "platform/png.h"

namespace wander::test {

inline void ExpectGolden(const Canvas& canvas, const std::string& name) {
  const std::filesystem::path expected =
      std::filesystem::path(WANDER_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  const std::filesystem::path actual =
      std::filesystem::path(WANDER_BINARY_DIR) / "golden-actual" / (name + ".png");
  const Picture frame = CanvasPicture(canvas);

  const char* update = std::getenv("WANDER_UPDATE_GOLDENS");
  // Only the exact value "1" switches to writing, and nothing is compared in that case.
  if (update != nullptr && std::strcmp(update, "1") == 0) {
    WritePng(expected.string(), frame);
    return;
  }

  std::filesystem::create_directories(actual.parent_path());
  Picture golden;
  try {
    golden = ReadPng(expected.string());
  } catch (const Error& e) {
    // Written before FAIL, which returns from the function at once.
    WritePng(actual.string(), frame);
    FAIL() << "no expected picture " << expected << " (" << e.what() << "); this frame is "
           << actual << "; run with WANDER_UPDATE_GOLDENS=1 to make it the expected one";
  }
  int differing = 0;
  int first_x = -1, first_y = -1;
  // Pixels are compared only when the sizes agree, which keeps the index inside both pictures.
  // With unequal sizes the message reports 0 pixels at (-1, -1) and the two files tell the rest.
  if (golden.width == frame.width && golden.height == frame.height) {
    for (int i = 0; i < frame.width * frame.height; ++i) {
      if (std::memcmp(&golden.rgba[i * 4u], &frame.rgba[i * 4u], 4) != 0) {
        // True for the first difference only, in reading order.
        if (differing++ == 0) {
          first_x = i % frame.width;
          first_y = i / frame.width;
        }
      }
    }
  }
  if (golden.width != frame.width || golden.height != frame.height || differing > 0) {
    WritePng(actual.string(), frame);
    ADD_FAILURE() << "frame " << name << " differs from the expected picture: " << differing
                  << " pixels, the first at (" << first_x << ", " << first_y
                  << ")\n  expected: " << expected << " (" << golden.width << "x" << golden.height
                  << ")\n  actual:   " << actual;
  } else {
    // Clears away the picture of an earlier failed run; it is no error if there is none.
    std::filesystem::remove(actual);
  }
}

}  // namespace wander::test
