#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zsf {

// Little-endian int32 in a record image.
struct Int32LE {
    unsigned char bytes[4];
    std::int32_t Wert() const;
    void Setzen(std::int32_t wert);
};

// The competition record of a results file, kept as it came; only the district name and the
// data date are read from it.
struct _wettkampfdaten {
    static constexpr std::size_t kGaunameOffset = 60;
    static constexpr std::size_t kDatenstandOffset = 950;

    char bytes[2308];

    std::string gauname() const;
    std::string datenstand() const;
};

// The configuration record: the whole content of the configuration file, byte for byte.
struct _stammdaten {
    char kennung[60];
    char gauname[30];
    char verzeichnis[800];
    signed char disznr;
    char url[500];
    _wettkampfdaten wettkampfdaten;
    char reserviert1[100];
    Int32LE schriftgroesse;
    char reserviert2[4];
    Int32LE schriftindex;
};

static_assert(sizeof(_wettkampfdaten) == 2308);
static_assert(sizeof(_stammdaten) == 3811);
static_assert(offsetof(_stammdaten, gauname) == 60);
static_assert(offsetof(_stammdaten, verzeichnis) == 90);
static_assert(offsetof(_stammdaten, disznr) == 890);
static_assert(offsetof(_stammdaten, url) == 891);
static_assert(offsetof(_stammdaten, wettkampfdaten) == 1391);
static_assert(offsetof(_stammdaten, schriftgroesse) == 3799);
static_assert(offsetof(_stammdaten, schriftindex) == 3807);

// Where nothing else has been configured, the results file is fetched from here.
inline constexpr std::string_view kStandardUrl = "http://www.example.com/download/Testgau.zsf";

// The font size the lists use: a size below 1 (from a short file) keeps 12.
std::int32_t ListenSchriftgroesse(const _stammdaten& stammdaten);

} // namespace zsf
