#include "export/webseitenhelfer.h"

#include "export/webseite.h"

#include <algorithm>
#include <thread>

namespace zsf {
namespace {

// Each helper's file of cards reads the season's results.
constexpr int kHoechstens = 5;

} // namespace

std::vector<std::unique_ptr<Webseitenhelfer>> WebseitenhelferOeffnen(const Programmzustand& z,
                                                                     int hoechstens) {
    std::vector<std::unique_ptr<Webseitenhelfer>> helfer;
    if (!Datenbank::NebenlaeufigNutzbar())
        return helfer;
    const int kerne = static_cast<int>(std::thread::hardware_concurrency());
    const int anzahl = std::min({kerne - 1, hoechstens, kHoechstens});
    for (int i = 0; i < anzahl; ++i) {
        auto h = std::make_unique<Webseitenhelfer>();
        ZustandUebernehmen(h->z, z);
        if (!h->z.db.Offen() || !h->z.db.SelbeDatei(z.db) || z.db.Ersetzt())
            break;
        h->transaktion.emplace(h->z.db);
        helfer.push_back(std::move(h));
    }
    return helfer;
}

} // namespace zsf
