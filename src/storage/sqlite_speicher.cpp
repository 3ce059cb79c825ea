#include "storage/sqlite_speicher.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zsf {
namespace {

std::atomic<std::int64_t> belegt{0};
std::int64_t grenze = 0;

// Each block starts with its size; 16 bytes keep what follows aligned for any type.
constexpr std::size_t kKopf = 16;

bool Belegen(std::int64_t bytes) {
    if (belegt.fetch_add(bytes, std::memory_order_relaxed) + bytes <= grenze)
        return true;
    belegt.fetch_sub(bytes, std::memory_order_relaxed);
    return false;
}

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
        belegt.fetch_sub(groesse, std::memory_order_relaxed);
        return nullptr;
    }
    std::memcpy(kopf, &groesse, sizeof groesse);
    return kopf + kKopf;
}

void Freigeben(void* block) {
    if (block == nullptr)
        return;
    belegt.fetch_sub(GroesseVon(block), std::memory_order_relaxed);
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
            belegt.fetch_sub(neu - alt, std::memory_order_relaxed);
        return nullptr;
    }
    if (neu < alt)
        belegt.fetch_sub(alt - neu, std::memory_order_relaxed);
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
