/*
 * Reads and writes single values inside the fixed byte images of the records, independent of the
 * machine's byte order and alignment.
 */
#include "storage/stammdaten.h"

#include "storage/feldtext.h"

namespace zsf {

std::int32_t Int32LE::Wert() const {
    const std::uint32_t u =
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<std::int32_t>(u);
}

void Int32LE::Setzen(std::int32_t wert) {
    // Shifting is done unsigned, so negative values keep their bit pattern: -2 is stored as FE FF
    // FF FF.
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(u >> (8 * i));
}

std::string _wettkampfdaten::gauname() const {
    // The field is taken to reach up to the next known offset, 950 - 60 = 890 bytes.
    return FeldLesen(bytes + kGaunameOffset, kDatenstandOffset - kGaunameOffset);
}

std::string _wettkampfdaten::datenstand() const {
    return FeldLesen(bytes + kDatenstandOffset, sizeof bytes - kDatenstandOffset);
}

std::int32_t ListenSchriftgroesse(const _stammdaten& stammdaten) {
    const std::int32_t groesse = stammdaten.schriftgroesse.Wert();
    return groesse < 1 ? 12 : groesse;
}

} // namespace zsf
