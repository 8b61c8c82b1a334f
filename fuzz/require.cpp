// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>

#include "targets.h"

namespace wander::fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "broken promise: %s\n", what);
  // abort raises SIGABRT, which libFuzzer reports as a crash on this input.
  std::abort();
}

}  // namespace wander::fuzz
