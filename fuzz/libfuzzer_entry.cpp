// SPDX-License-Identifier: MIT
// The libFuzzer entry point of one target; WANDER_FUZZ_TARGET names its body (targets.h).
#include <cstddef>
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WANDER_FUZZ_TARGET(std::span<const std::uint8_t>(data, size));
  return 0;
}
