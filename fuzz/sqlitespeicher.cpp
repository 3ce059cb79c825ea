#include "sqlitespeicher.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sanitizer/asan_interface.h>
#include <stdexcept>

namespace zsf::fuzz {
namespace {

// Precedes every block; the caller's part starts right after it.
struct alignas(16) Kopf {
    Kopf* naechster; // in the free list
    int groesse;     // asked for
    int klasse;      // index into freiListen, or kOhneKlasse
};

constexpr int kKleinsteKlasse = 5; // 32 bytes with the header
constexpr int kKlassen = 12;       // up to 64 KiB; larger blocks come from malloc directly
constexpr int kOhneKlasse = -1;

// Freed blocks are taken again oldest first, so that a freed block stays poisoned as long as
// possible.
struct FreiListe {
    Kopf* erster = nullptr;
    Kopf* letzter = nullptr;
};
std::array<FreiListe, kKlassen> freiListen;
std::mutex sperre;

int KlasseFuer(int groesse) {
    const auto gesamt = static_cast<unsigned>(groesse) + sizeof(Kopf);
    const int klasse =
        std::max(static_cast<int>(std::bit_width(gesamt - 1)), kKleinsteKlasse) - kKleinsteKlasse;
    return klasse < kKlassen ? klasse : kOhneKlasse;
}

std::size_t Blockgroesse(int klasse, int groesse) {
    return klasse == kOhneKlasse ? sizeof(Kopf) + groesse : 1u << (kKleinsteKlasse + klasse);
}

void* Nutzteil(Kopf* kopf) {
    return kopf + 1;
}
Kopf* KopfVon(void* p) {
    return static_cast<Kopf*>(p) - 1;
}

void* Holen(int groesse) {
    const int klasse = KlasseFuer(groesse);
    Kopf* kopf = nullptr;
    if (klasse != kOhneKlasse) {
        std::lock_guard<std::mutex> halten(sperre);
        auto& liste = freiListen[klasse];
        kopf = liste.erster;
        if (kopf != nullptr) {
            liste.erster = kopf->naechster;
            if (liste.erster == nullptr)
                liste.letzter = nullptr;
        }
    }
    if (kopf == nullptr) {
        kopf = static_cast<Kopf*>(std::malloc(Blockgroesse(klasse, groesse)));
        if (kopf == nullptr)
            return nullptr;
    }
    kopf->groesse = groesse;
    kopf->klasse = klasse;
    const auto nutzbar = Blockgroesse(klasse, groesse) - sizeof(Kopf);
    ASAN_UNPOISON_MEMORY_REGION(Nutzteil(kopf), groesse);
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(Nutzteil(kopf)) + groesse, nutzbar - groesse);
    return Nutzteil(kopf);
}

void Freigeben(void* p) {
    if (p == nullptr)
        return;
    Kopf* kopf = KopfVon(p);
    if (kopf->klasse == kOhneKlasse) {
        std::free(kopf);
        return;
    }
    ASAN_POISON_MEMORY_REGION(p, Blockgroesse(kopf->klasse, 0) - sizeof(Kopf));
    std::lock_guard<std::mutex> halten(sperre);
    auto& liste = freiListen[kopf->klasse];
    kopf->naechster = nullptr;
    (liste.letzter != nullptr ? liste.letzter->naechster : liste.erster) = kopf;
    liste.letzter = kopf;
}

int Groesse(void* p) {
    return KopfVon(p)->groesse;
}

void* Aendern(void* p, int groesse) {
    void* neu = Holen(groesse);
    if (neu != nullptr) {
        std::memcpy(neu, p, static_cast<std::size_t>(std::min(groesse, Groesse(p))));
        Freigeben(p);
    }
    return neu;
}

int Aufrunden(int groesse) {
    return (groesse + 7) & ~7;
}
int Einrichten(void*) {
    return SQLITE_OK;
}
void Abbauen(void*) {}

} // namespace

void SqliteSpeicherEinrichten() {
    static const sqlite3_mem_methods methoden{Holen,     Freigeben,  Aendern, Groesse,
                                              Aufrunden, Einrichten, Abbauen, nullptr};
    // Without the statistics SQLite takes no lock of its own around each block.
    if (sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methoden) != SQLITE_OK)
        throw std::logic_error("SQLite is in use already");
}

} // namespace zsf::fuzz
