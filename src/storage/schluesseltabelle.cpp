/*
 * Hands out consecutive numbers for keys from one array whose size is a power of two. Nummer and
 * Finden both begin at the place Start computes and walk forward, wrapping at the end, until they
 * meet the key or a free place. Nothing is ever removed, so a free place proves that the key is
 * absent.
 */
#include "storage/schluesseltabelle.h"

namespace zsf {
namespace {

std::uint64_t Mischen(std::uint64_t x) {
    x ^= x >> 30;
    // Start keeps just the low bits. Unmixed, the one-value keys 16, 32 and 48 would all begin at
    // place 0 of 16.
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

std::size_t Schluesseltabelle::Start(const Gruppenschluessel& schluessel) const {
    std::uint64_t h = 0;
    for (const long long wert : schluessel)
        h = Mischen(h ^ static_cast<std::uint64_t>(wert));
    return static_cast<std::size_t>(h) & (plaetze_.size() - 1);
}

std::uint32_t Schluesseltabelle::Nummer(const Gruppenschluessel& schluessel) {
    // At least half the places stay free, which also ends the search loops: 16 places hold eight
    // keys, and the ninth (2 * 9 > 16) doubles the array first.
    if (2 * (anzahl_ + 1) > plaetze_.size())
        Vergroessern();
    for (std::size_t i = Start(schluessel);; i = (i + 1) & (plaetze_.size() - 1)) {
        Platz& platz = plaetze_[i];
        if (platz.nummer == kFrei) {
            platz = {schluessel, static_cast<std::uint32_t>(anzahl_++)};
            return platz.nummer;
        }
        if (platz.schluessel == schluessel)
            return platz.nummer;
    }
}

std::optional<std::uint32_t> Schluesseltabelle::Finden(const Gruppenschluessel& schluessel) const {
    for (std::size_t i = Start(schluessel);; i = (i + 1) & (plaetze_.size() - 1)) {
        const Platz& platz = plaetze_[i];
        if (platz.nummer == kFrei)
            return std::nullopt;
        if (platz.schluessel == schluessel)
            return platz.nummer;
    }
}

void Schluesseltabelle::Vergroessern() {
    // Places depend on the array size, so each key is entered anew; its number moves along
    // unchanged.
    std::vector<Platz> alt(plaetze_.size() * 2);
    alt.swap(plaetze_);
    for (const Platz& platz : alt)
        if (platz.nummer != kFrei)
            for (std::size_t i = Start(platz.schluessel);; i = (i + 1) & (plaetze_.size() - 1))
                if (plaetze_[i].nummer == kFrei) {
                    plaetze_[i] = platz;
                    break;
                }
}

} // namespace zsf
