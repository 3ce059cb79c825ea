/*
 * Folds bytes, numbers and whole files into one running 64-bit state, eight bytes at a time. The
 * order of the additions counts, and reading the value leaves the state open for more.
 */
#include "storage/pruefsumme.h"

#include "storage/sichere_datei.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace zsf {
namespace {

constexpr std::uint64_t kMal1 = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t kMal2 = 0xc2b2ae3d27d4eb4fULL;

// Both factors are odd, so multiplying loses no bits; it carries differences only upwards, and the
// rotation brings them down again.
std::uint64_t Mischen(std::uint64_t stand, std::uint64_t wort) {
    stand ^= wort * kMal1;
    stand = (stand << 31) | (stand >> 33);
    return stand * kMal2;
}

} // namespace

void Pruefsumme::Hinzufuegen(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t rest = bytes.size();
    for (; rest >= 8; rest -= 8, p += 8) {
        std::uint64_t wort;
        std::memcpy(&wort, p, 8);
        stand_ = Mischen(stand_, wort);
    }
    // Zeros fill the last word: 11 bytes give one full word, one holding 3 bytes, then the length
    // 11, which tells real trailing zeros from filling.
    std::uint64_t letztes = 0;
    std::memcpy(&letztes, p, rest);
    stand_ = Mischen(Mischen(stand_, letztes), bytes.size());
}

void Pruefsumme::Hinzufuegen(std::uint64_t zahl) {
    stand_ = Mischen(stand_, zahl);
}

bool Pruefsumme::DateiHinzufuegen(const std::filesystem::path& pfad) {
    std::FILE* datei = DateiOeffnen(pfad, "rb");
    if (datei == nullptr)
        return false;
    std::vector<char> puffer(1 << 20);
    std::uint64_t gesamt = 0;
    std::size_t gelesen;
    while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), datei)) > 0) {
        // Each block counts as its own piece, so a file's sum differs from that of the same bytes
        // added in one call.
        Hinzufuegen(std::string_view(puffer.data(), gelesen));
        gesamt += gelesen;
    }
    const bool ok = std::ferror(datei) == 0;
    std::fclose(datei);
    Hinzufuegen(gesamt);
    return ok;
}

std::uint64_t Pruefsumme::Wert() const {
    std::uint64_t h = stand_;
    h ^= h >> 33;
    h *= kMal1;
    h ^= h >> 29;
    return h;
}

std::uint64_t PruefsummeVon(std::string_view bytes) {
    Pruefsumme p;
    p.Hinzufuegen(bytes);
    return p.Wert();
}

} // namespace zsf
