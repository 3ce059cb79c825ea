#pragma once

namespace zsf::fuzz {

// Lets SQLite take its memory from free lists of this process instead of from the sanitizer's
// allocator, which costs more than SQLite's own work for the many small blocks each input
// needs. A block's unused tail and a freed block stay poisoned, so reading past what SQLite
// asked for or after it freed a block is still reported. Must come before SQLite's first use.
void SqliteSpeicherEinrichten();

} // namespace zsf::fuzz
