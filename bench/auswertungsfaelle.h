#pragma once

#include <benchmark/benchmark.h>

namespace zsf::bench {

class Benchsaison;

// The shooter search: reading the shooters once, as the window does when the search field
// opens, and one keystroke (a term growing letter by letter, as typed).
void Suchverzeichnis(benchmark::State& state, Benchsaison& saison);
void Suchen(benchmark::State& state, Benchsaison& saison);

// The card of the shooter with the most results, every discipline, as the card window opens it.
void Schuetzenkarte(benchmark::State& state, Benchsaison& saison);
void AlleSchuetzenkarten(benchmark::State& state, Benchsaison& saison);

// What changed from the season without its last round to the whole season.
void Vergleichen(benchmark::State& state, Benchsaison& saison);

// All plausibility checks of the season.
void Pruefen(benchmark::State& state, Benchsaison& saison);

// The table course of the largest class.
void Tabellenverlauf(benchmark::State& state, Benchsaison& saison);

} // namespace zsf::bench
