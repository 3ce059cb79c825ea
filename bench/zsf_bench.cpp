// Times the import, every view, clipboard text and printout on demo seasons of two sizes, and
// beside them one pass over the shooter results as the floor.
// Prints one line per case with the median of its repetitions.

#include "benchsaison.h"
#include "clipboard/zwischenspeicher.h"
#include "faelle.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "print/drucken_befehl.h"
#include "storage/ergebnisdatei.h"
#include "storage/sprintf.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace zsf::bench {
namespace {

// Shows only the median of each case's repetitions.
class Medianbericht : public benchmark::ConsoleReporter {
public:
    Medianbericht() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& laeufe) override {
        std::vector<Run> mediane;
        for (const auto& lauf : laeufe)
            if (lauf.run_type != Run::RT_Aggregate || lauf.aggregate_name == "median")
                mediane.push_back(lauf);
        ConsoleReporter::ReportRuns(mediane);
    }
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

void Registrieren(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond);
}

// Five repetitions of at least 0.1 s each unless the call says otherwise.
std::vector<char*> MitVorgaben(int argc, char** argv) {
    static char wiederholungen[] = "--benchmark_repetitions=5";
    static char mindestzeit[] = "--benchmark_min_time=0.1";
    static char nurMedian[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> argumente{argv[0], wiederholungen, mindestzeit, nurMedian};
    argumente.insert(argumente.end(), argv + 1, argv + argc);
    argumente.push_back(nullptr);
    return argumente;
}

} // namespace
} // namespace zsf::bench

int main(int argc, char** argv) {
    using namespace zsf::bench;
    auto argumente = MitVorgaben(argc, argv);
    int anzahl = static_cast<int>(argumente.size()) - 1;
    benchmark::Initialize(&anzahl, argumente.data());
    std::map<int, std::unique_ptr<Benchsaison>> saisonen;
    for (const int groesse : {1, 10})
        saisonen[groesse] = std::make_unique<Benchsaison>(groesse);

    const std::pair<Art, const char*> arten[] = {
        {Art::Ansicht, "ansicht"}, {Art::Text, "text"}, {Art::Druck, "druck"}};
    // The sizes of a case run one after the other, so that both see the machine alike.
    const auto name = [](const std::string& fall, int groesse) {
        return zsf::Sprintf("%s/groesse%d", fall.c_str(), groesse);
    };
    for (auto& [groesse, saison] : saisonen)
        Registrieren(
            benchmark::RegisterBenchmark(name("boden", groesse).c_str(), Boden, std::ref(*saison)));
    for (auto& [groesse, saison] : saisonen)
        Registrieren(benchmark::RegisterBenchmark(name("einlesen", groesse).c_str(), Einlesen,
                                                  std::ref(*saison)));
    for (const auto& [art, artname] : arten)
        for (const auto& fall : AlleFaelle())
            for (auto& [groesse, saison] : saisonen)
                Registrieren(benchmark::RegisterBenchmark(
                    name(std::string(artname) + "/" + fall.Name(), groesse).c_str(), Messen,
                    std::ref(*saison), fall, art));
    Medianbericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
}
