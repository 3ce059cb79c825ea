// Times the import, every view, clipboard text and printout on demo seasons of two sizes, the
// start of a command and the change of discipline also on a third, larger one, and beside them
// one pass over the shooter results as the floor. The views of one class or one club run on the
// larger season too: they should take about twice their time on the smallest at most.
// Prints one line per case with the median of its repetitions.

#include "app/cli/auswahl.h"
#include "auswertungsfaelle.h"
#include "benchsaison.h"
#include "clipboard/zwischenspeicher.h"
#include "exportfaelle.h"
#include "faelle.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "print/drucken_befehl.h"
#include "storage/ergebnisdatei.h"
#include "storage/konfiguration.h"
#include "storage/sprintf.h"
#include "views/rahmen.h"
#include "zustand/programmstart.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zsf::bench {
namespace {

// Each case and size is measured this many times. The repetitions go round all cases, the sizes
// of a case one after the other, so that a spell in which the machine runs slower meets one
// repetition of many cases rather than all of one case, and all sizes alike.
constexpr int kWiederholungen = 5;

// Collects the repetitions and shows, once all have run, one line per case and size with their
// median.
class Medianbericht : public benchmark::ConsoleReporter {
public:
    Medianbericht() : ConsoleReporter(OO_Tabular) {}
    bool ReportContext(const Context& kontext) override {
        const bool ok = ConsoleReporter::ReportContext(kontext);
        name_field_width_ += std::string("_median").size();
        return ok;
    }
    void ReportRuns(const std::vector<Run>& laeufe) override {
        for (const auto& lauf : laeufe) {
            auto [stelle, neu] = laeufe_.try_emplace(lauf.benchmark_name());
            if (neu)
                reihenfolge_.push_back(lauf.benchmark_name());
            stelle->second.push_back(lauf);
        }
    }
    void Finalize() override {
        for (const auto& name : reihenfolge_)
            ConsoleReporter::ReportRuns({Median(laeufe_.at(name))});
    }

private:
    // A run whose time per iteration is the median of the repetitions' times per iteration, as
    // many iterations as there were repetitions.
    static Run Median(const std::vector<Run>& laeufe) {
        Run median = laeufe.front();
        for (const auto& lauf : laeufe)
            if (lauf.error_occurred)
                return lauf;
        const auto mitte = [&](double Run::*zeit) {
            std::vector<double> werte;
            for (const auto& lauf : laeufe)
                werte.push_back(lauf.*zeit / static_cast<double>(lauf.iterations));
            std::sort(werte.begin(), werte.end());
            const std::size_t n = werte.size();
            return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
        };
        const auto anzahl = static_cast<benchmark::IterationCount>(laeufe.size());
        median.run_type = Run::RT_Aggregate;
        median.aggregate_name = "median";
        median.iterations = anzahl;
        median.repetitions = anzahl;
        median.real_accumulated_time = mitte(&Run::real_accumulated_time) * anzahl;
        median.cpu_accumulated_time = mitte(&Run::cpu_accumulated_time) * anzahl;
        return median;
    }

    std::map<std::string, std::vector<Run>> laeufe_;
    std::vector<std::string> reihenfolge_;
};

enum class Art { Ansicht, Text, Druck };

void Messen(benchmark::State& state, Benchsaison& saison, const Fall& fall, Art art) {
    auto& z = saison.zustand();
    FallEinstellen(z, fall);
    AufzeichnendeDruckflaeche drucker(4960, 7016); // A4 at 600 units per inch
    for (auto _ : state) {
        switch (art) {
        case Art::Ansicht:
            AnsichtAufbauen(z, fall);
            break;
        case Art::Text:
            ZwischenspeicherF41Click(z);
            break;
        case Art::Druck:
            AktivenReiterDrucken(z, drucker);
            // Emptying the records is no part of the printout.
            state.PauseTiming();
            drucker.Leeren();
            state.ResumeTiming();
            break;
        }
    }
}

void Einlesen(benchmark::State& state, Benchsaison& saison) {
    for (auto _ : state)
        if (!ErgebnisdateiEinlesen(saison.zustand(), saison.ergebnisdatei()))
            state.SkipWithError("Einlesen gescheitert");
}

// The floor: one aggregate query that reads every shooter result once.
void Boden(benchmark::State& state, Benchsaison& saison) {
    const auto& db = saison.zustand().db;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            db.Abfragen("SELECT count(*), sum(Ringerg), max(Ergnr) FROM Schuetzenerg;"));
}

// A change of discipline on the window, between the first two disciplines in turn, with the
// team tables tab active.
void Disziplinwechsel(benchmark::State& state, Benchsaison& saison) {
    auto& z = saison.zustand();
    FallEinstellen(z, {.tab = 0, .anzeige = 1});
    for (auto _ : state) {
        z.Form1.ComboBoxDisz.ItemIndex = 1 - z.stammdaten.disznr;
        ComboBoxDiszChange(z);
    }
}

// What a command of `zsf` does before its output: the read-only start and the window shown,
// then the tab chosen, when one is. The configuration is written first, as the import by `zsf`
// leaves it.
void Start(benchmark::State& state, Benchsaison& saison, std::optional<long long> tab) {
    KonfigurationSpeichern(saison.zustand(), saison.zustand().zsfl_intdat.konfigpfad);
    for (auto _ : state) {
        Programmzustand z(saison.plattform());
        ProgrammNurLesendStarten(z, saison.verzeichnis());
        std::string fehler;
        if (!z.db.Offen() || !AuswahlTreffen(z, {.tab = tab}, fehler))
            state.SkipWithError("Start gescheitert");
    }
}

void Registrieren(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond);
}

// Repetitions of at least 0.1 s each unless the call says otherwise.
std::vector<char*> MitVorgaben(int argc, char** argv) {
    static char mindestzeit[] = "--benchmark_min_time=0.1";
    std::vector<char*> argumente{argv[0], mindestzeit};
    argumente.insert(argumente.end(), argv + 1, argv + argc);
    argumente.push_back(nullptr);
    return argumente;
}

// The demo season of a size, made when first asked for: the largest takes long to make and is
// used by few cases.
Benchsaison& SaisonDerGroesse(int groesse, int namenslaenge) {
    static std::map<std::pair<int, int>, std::unique_ptr<Benchsaison>> saisonen;
    auto& saison = saisonen[{groesse, namenslaenge}];
    if (!saison)
        saison = std::make_unique<Benchsaison>(groesse, namenslaenge);
    return *saison;
}

// Names far beyond what the import keeps of them: every list, page and comparison then shows
// names at that bound.
constexpr int kLangeNamen = 1000;

} // namespace
} // namespace zsf::bench

int main(int argc, char** argv) {
    using namespace zsf::bench;
    auto argumente = MitVorgaben(argc, argv);
    int anzahl = static_cast<int>(argumente.size()) - 1;
    benchmark::Initialize(&anzahl, argumente.data());

    const std::pair<Art, const char*> arten[] = {
        {Art::Ansicht, "ansicht"}, {Art::Text, "text"}, {Art::Druck, "druck"}};
    const auto name = [](const std::string& fall, int groesse) {
        return zsf::Sprintf("%s/groesse%d", fall.c_str(), groesse);
    };
    using Messung = std::function<void(benchmark::State&, Benchsaison&)>;
    struct Messfall {
        std::string name;
        Messung messung;
        std::vector<int> groessen;
        int namenslaenge = 0;
    };
    const std::vector<int> kleine = {1, 10};
    const std::vector<int> auchGross = {1, 10, 100};
    std::vector<Messfall> faelle = {{"boden", Boden, kleine}, {"einlesen", Einlesen, kleine}};
    for (const auto& [art, artname] : arten)
        for (const auto& fall : AlleFaelle())
            faelle.push_back({std::string(artname) + "/" + fall.Name(),
                              [fall, art](benchmark::State& state, Benchsaison& saison) {
                                  Messen(state, saison, fall, art);
                              },
                              fall.KlassenOderVereinsgross() ? auchGross : kleine});
    faelle.push_back({"disziplinwechsel", Disziplinwechsel, auchGross});
    faelle.push_back(
        {"start/formshow",
         [](benchmark::State& state, Benchsaison& saison) { Start(state, saison, std::nullopt); },
         auchGross});
    faelle.push_back({"start/reiter1",
                      [](benchmark::State& state, Benchsaison& saison) { Start(state, saison, 1); },
                      auchGross});
    faelle.push_back({"suche/verzeichnis", Suchverzeichnis, kleine});
    faelle.push_back({"suche/tastendruck", Suchen, kleine});
    faelle.push_back({"schuetzenkarte", Schuetzenkarte, kleine});
    faelle.push_back({"schuetzenkarte/alle", AlleSchuetzenkarten, kleine});
    faelle.push_back({"vergleich", Vergleichen, kleine});
    faelle.push_back({"pruefen", Pruefen, kleine});
    faelle.push_back({"tabellenverlauf", Tabellenverlauf, kleine});
    faelle.push_back({"webseite/ganz", WebseiteGanz, auchGross});
    faelle.push_back({"webseite/erneut", WebseiteErneut, auchGross});
    faelle.push_back({"webseite/verein", WebseiteVerein, auchGross});
    faelle.push_back({"webseite/suchindex", WebseiteSuchindex, auchGross});
    // Import, comparison, pages and every view of a season whose file names everything at length.
    const std::size_t gewoehnliche = faelle.size();
    for (std::size_t i = 0; i < gewoehnliche; ++i)
        if (faelle[i].name == "einlesen" || faelle[i].name == "vergleich" ||
            faelle[i].name == "webseite/ganz" || faelle[i].name.rfind("ansicht/", 0) == 0)
            faelle.push_back(
                {"langenamen/" + faelle[i].name, faelle[i].messung, kleine, kLangeNamen});
    for (int wiederholung = 0; wiederholung < kWiederholungen; ++wiederholung)
        for (const auto& fall : faelle)
            for (const int groesse : fall.groessen)
                Registrieren(benchmark::RegisterBenchmark(
                    name(fall.name, groesse).c_str(),
                    [messung = fall.messung, groesse,
                     namenslaenge = fall.namenslaenge](benchmark::State& state) {
                        messung(state, SaisonDerGroesse(groesse, namenslaenge));
                    }));
    Medianbericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
}
