#include "export/webseitenhelfer.h"

#include "export/webseite.h"

#include <algorithm>
#include <thread>

namespace zsf {
namespace {

// Beyond that many threads, they mostly wait for each other in the file system.
constexpr int kHoechstens = 9;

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
        // A page cache of 8 MiB each: the helpers read what the system's cache of the file holds
        // anyway, and SQLite's heap as a whole stays well within its bound.
        h->z.db.Ausfuehren("PRAGMA cache_size=-8192;");
        h->transaktion.emplace(h->z.db);
        helfer.push_back(std::move(h));
    }
    return helfer;
}

} // namespace zsf
