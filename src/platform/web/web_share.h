// SPDX-License-Identifier: MIT
#pragma once
// A run shared by a link: the page's address may carry a recording (`#replay=`, the recording's
// text compressed and made URL-safe by the page's script), and after a finished level the page
// offers the run so far as such a link ("Share this run").
#include <optional>
#include <string>

namespace wander::web {

// The recording the page's address carries, as text; nothing when it carries none (a link the
// page could not read has already been told on the page).
std::optional<std::string> SharedRun();
// Offers `recording` (an input script's text) for "Share this run".
void OfferRun(const std::string& recording);
// A short note over the game that goes at the player's next key or touch ("This link's run...").
void ShowNote(const std::string& note);

}  // namespace wander::web
