#include "storage/sqlite_speicher.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zsf {
namespace {

std::atomic<std::int64_t> belegt{0};
std::int64_t grenze = 0;

// Each thread takes bytes of the bound in portions and serves its allocations from what it holds,
// so that the threads of an export do not fight over the count at every allocation. What a
// thread holds counts as taken: the bound is kept, give or take two portions per thread.
constexpr std::int64_t kPortion = 1 << 20;
thread_local std::int64_t vorrat = 0;

// Gives back what a thread holds when it ends; `vorrat` itself outlives it for what SQLite frees
// later on the thread.
struct Rueckgabe {
    ~Rueckgabe() {
        belegt.fetch_sub(vorrat, std::memory_order_relaxed);
        vorrat = 0;
    }
};

void BeimEndeZurueckgeben() {
    thread_local const Rueckgabe rueckgabe;
}

bool Nehmen(std::int64_t bytes) {
    if (belegt.fetch_add(bytes, std::memory_order_relaxed) + bytes <= grenze)
        return true;
    belegt.fetch_sub(bytes, std::memory_order_relaxed);
    return false;
}

bool Belegen(std::int64_t bytes) {
    if (vorrat >= bytes) {
        vorrat -= bytes;
        return true;
    }
    BeimEndeZurueckgeben();
    const std::int64_t fehlt = bytes - vorrat;
    if (Nehmen(fehlt + kPortion)) {
        vorrat = kPortion;
        return true;
    }
    // Close to the bound: just what is missing.
    if (!Nehmen(fehlt))
        return false;
    vorrat = 0;
    return true;
}

void Zurueckgeben(std::int64_t bytes) {
    BeimEndeZurueckgeben();
    vorrat += bytes;
    if (vorrat > 2 * kPortion) {
        belegt.fetch_sub(vorrat - kPortion, std::memory_order_relaxed);
        vorrat = kPortion;
    }
}

// Each block starts with its size; 16 bytes keep what follows aligned for any type.
constexpr std::size_t kKopf = 16;

std::int64_t GroesseVon(void* block) {
    std::int64_t groesse;
    std::memcpy(&groesse, static_cast<char*>(block) - kKopf, sizeof groesse);
    return groesse;
}

void* Holen(int n) {
    const std::int64_t groesse = n;
    if (!Belegen(groesse))
        return nullptr;
    auto* kopf = static_cast<char*>(std::malloc(kKopf + static_cast<std::size_t>(n)));
    if (kopf == nullptr) {
        Zurueckgeben(groesse);
        return nullptr;
    }
    std::memcpy(kopf, &groesse, sizeof groesse);
    return kopf + kKopf;
}

void Freigeben(void* block) {
    if (block == nullptr)
        return;
    Zurueckgeben(GroesseVon(block));
    std::free(static_cast<char*>(block) - kKopf);
}

// SQLite asks with a block and a size above 0 only.
void* Aendern(void* block, int n) {
    const std::int64_t alt = GroesseVon(block), neu = n;
    if (neu > alt && !Belegen(neu - alt))
        return nullptr;
    auto* kopf = static_cast<char*>(
        std::realloc(static_cast<char*>(block) - kKopf, kKopf + static_cast<std::size_t>(n)));
    if (kopf == nullptr) {
        if (neu > alt)
            Zurueckgeben(neu - alt);
        return nullptr;
    }
    if (neu < alt)
        Zurueckgeben(alt - neu);
    std::memcpy(kopf, &neu, sizeof neu);
    return kopf + kKopf;
}

int Groesse(void* block) {
    return block == nullptr ? 0 : static_cast<int>(GroesseVon(block));
}

int Runden(int n) {
    return (n + 7) & ~7;
}

int Starten(void*) {
    return SQLITE_OK;
}

void Beenden(void*) {}

} // namespace

bool SqliteSpeicherBegrenzen(std::int64_t bytes) {
    static const bool eingerichtet = [bytes] {
        static const sqlite3_mem_methods kMethoden = {Holen,  Freigeben, Aendern, Groesse,
                                                      Runden, Starten,   Beenden, nullptr};
        grenze = bytes;
        if (sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethoden) != SQLITE_OK)
            return false;
        // Counted here: SQLite need not count as well.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    return eingerichtet;
}

std::int64_t SqliteSpeicherBelegt() {
    return belegt.load(std::memory_order_relaxed);
}

} // namespace zsf
