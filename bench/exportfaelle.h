#pragma once

#include <benchmark/benchmark.h>

namespace zsf::bench {

class Benchsaison;

// The static web pages of the whole season, into an empty folder.
void WebseiteGanz(benchmark::State& state, Benchsaison& saison);

// The whole season again over a complete export of the same data.
void WebseiteErneut(benchmark::State& state, Benchsaison& saison);

// The pages of one club (the first of the club selector) and the tables of its classes.
void WebseiteVerein(benchmark::State& state, Benchsaison& saison);

// The search index of the whole season's site (suche-index.js), from what the site shows.
void WebseiteSuchindex(benchmark::State& state, Benchsaison& saison);

} // namespace zsf::bench
