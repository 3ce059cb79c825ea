#pragma once

#include "support/saisonbauer.h"

namespace zsf::test {

inline constexpr int kLangeSaisonRunden = 14;

// Two classes ("Kreisliga" and "Bezirksliga") of four teams over 14 rounds, the discipline
// with tenths; every club (1 to 4) and shooter has a name of thirty characters, every team one
// of thirty and more, and every round a result with tenths, up to 109.9 for a shooter.
void LangeSaison(Saisonbauer& s);

} // namespace zsf::test
