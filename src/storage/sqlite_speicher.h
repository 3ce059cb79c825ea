#pragma once

#include <cstdint>

namespace zsf {

// Bounds SQLite's heap as a whole to `grenze` bytes: an allocation beyond fails, and the
// statement with it. The bytes are counted without the lock that SQLite's own count takes at
// each allocation, which would make the threads of an export wait for each other. Takes effect
// only before SQLite is first used, once per process; false when it came too late (SQLite's own
// bound is then needed).
bool SqliteSpeicherBegrenzen(std::int64_t grenze);

// The bytes SQLite holds on that heap now.
std::int64_t SqliteSpeicherBelegt();

} // namespace zsf
