// SPDX-License-Identifier: MIT
#pragma once
// The shortest text that reads back as the very same 32-bit float, as std::to_chars writes it
// (fixed or scientific, whichever is shorter; fixed on a tie).
#include <string>

namespace wander::sim {

void AppendShortest(std::string& out, float value);
// The same text made without std::to_chars, for the standard libraries that lack its
// floating-point overloads (the WebAssembly toolchain's).
void AppendShortestByPrintf(std::string& out, float value);

}  // namespace wander::sim
