// SPDX-License-Identifier: MIT
// The program each folder's library is linked into whole, with only the libraries its row of
// src/README.md allows (src/libraries.cmake): it links only if the folder keeps its row.
int main() { return 0; }
