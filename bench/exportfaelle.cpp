/*
 * Times the web page export and the building of its search index. The three export cases share one
 * routine and differ in whether a club is chosen and whether the target folder is emptied before
 * each iteration or already holds an export. Each case works on a program state of its own, taken
 * over from the season.
 */
#include "exportfaelle.h"

#include "benchsaison.h"
#include "export/webseite.h"
#include "export/webseite_seiten.h"
#include "export/webseite_suche.h"
#include "storage/abfrageergebnis.h"
#include "storage/lesetransaktion.h"
#include "views/rahmen.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace zsf::bench {
namespace {

// Leer removes the folder before each iteration; Vorhanden fills it once before the timing, so
// that even the first timed export meets an earlier one.
enum class Ziel { Leer, Vorhanden };

// Exports on a program state of its own, as the menu command does, so that the season's
// state stays as the other cases expect it.
void Exportieren(benchmark::State& state, Benchsaison& saison, bool einVerein, Ziel art) {
    Programmzustand z(saison.plattform());
    ZustandUebernehmen(z, saison.zustand());
    std::optional<long long> verein;
    if (einVerein) {
        FormShow(z);
        if (z.Form1.ComboBoxVrVereine.Items.empty()) {
            state.SkipWithError("kein Verein");
            return;
        }
        verein = AtolWert(z.Form1.ComboBoxVrVereine.Items.front());
    }
    // Separate folders keep club pages out of the byte count of the whole site.
    const auto ziel = saison.verzeichnis() / (einVerein ? "web-verein" : "web");
    int seiten = 0, unveraendert = 0;
    std::error_code ec;
    if (art == Ziel::Vorhanden)
        WebseiteSchreiben(z, ziel, verein, {});
    for (auto _ : state) {
        if (art == Ziel::Leer) {
            state.PauseTiming();
            std::filesystem::remove_all(ziel, ec);
            state.ResumeTiming();
        }
        const auto e = WebseiteSchreiben(z, ziel, verein, {});
        if (e.ausgang != Webseitenergebnis::Ausgang::Geschrieben)
            state.SkipWithError(e.meldung.c_str());
        // Overwritten each time, so the counters show the last iteration alone, not a sum.
        seiten = e.seiten;
        unveraendert = e.unveraendert;
    }
    state.counters["seiten"] = seiten;
    state.counters["unveraendert"] = unveraendert;
    std::uintmax_t bytes = 0;
    // Adds up what lies in the folder afterwards, including files the last export left unchanged.
    for (const auto& datei : std::filesystem::recursive_directory_iterator(ziel, ec))
        if (datei.is_regular_file(ec))
            bytes += datei.file_size(ec);
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

void WebseiteGanz(benchmark::State& state, Benchsaison& saison) {
    Exportieren(state, saison, false, Ziel::Leer);
}

void WebseiteErneut(benchmark::State& state, Benchsaison& saison) {
    Exportieren(state, saison, false, Ziel::Vorhanden);
}

void WebseiteVerein(benchmark::State& state, Benchsaison& saison) {
    Exportieren(state, saison, true, Ziel::Leer);
}

void WebseiteSuchindex(benchmark::State& state, Benchsaison& saison) {
    Programmzustand z(saison.plattform());
    ZustandUebernehmen(z, saison.zustand());
    // Lives to the end of the function, so the plan and each build run inside it.
    Lesetransaktion transaktion(z.db);
    std::string fehler;
    const auto plan = Seitenplan(z, std::nullopt, fehler);
    // The empty iterator only gives both branches one type; it is never compared, because the test
    // below stops at `!plan`.
    const auto index =
        plan ? std::find_if(plan->begin(), plan->end(),
                            [](const Seitenauftrag& s) { return s.datei == kSuchindex; })
             : std::vector<Seitenauftrag>::const_iterator();
    if (!plan || index == plan->end()) {
        state.SkipWithError("kein Suchindex");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = index->bauen(z).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace zsf::bench
