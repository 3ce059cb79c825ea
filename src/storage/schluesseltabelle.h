#pragma once

#include "storage/zahlspalten.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zsf {

// Numbers for keys, in the order the keys first come, kept in one array (open addressing): a
// lookup touches one or two places of memory, where a node-based map touches several.
class Schluesseltabelle {
public:
    // The key's number; a key not seen before gets the next one.
    std::uint32_t Nummer(const Gruppenschluessel& schluessel);
    std::optional<std::uint32_t> Finden(const Gruppenschluessel& schluessel) const;
    std::size_t Anzahl() const { return anzahl_; }

private:
    static constexpr std::uint32_t kFrei = UINT32_MAX;
    struct Platz {
        Gruppenschluessel schluessel{};
        std::uint32_t nummer = kFrei;
    };
    std::size_t Start(const Gruppenschluessel& schluessel) const;
    void Vergroessern();

    std::vector<Platz> plaetze_ = std::vector<Platz>(16);
    std::size_t anzahl_ = 0;
};

} // namespace zsf
