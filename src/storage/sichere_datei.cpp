#include "storage/sichere_datei.h"

#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace zsf {

std::FILE* DateiOeffnen(const std::filesystem::path& pfad, const char* modus) {
#ifdef _WIN32
    std::wstring wmodus(modus, modus + std::char_traits<char>::length(modus));
    return _wfopen(pfad.c_str(), wmodus.c_str());
#else
    return std::fopen(pfad.c_str(), modus);
#endif
}

long long Prozessnummer() {
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
}

bool AufPlatteSchreiben(std::FILE* datei) {
    if (std::fflush(datei) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(datei)) == 0;
#else
    return fsync(fileno(datei)) == 0;
#endif
}

bool AllesSchreiben(std::FILE* datei, const void* daten, std::size_t laenge) {
    return std::fwrite(daten, 1, laenge, datei) == laenge;
}

bool RestKopieren(std::FILE* quelle, std::FILE* ziel) {
    std::vector<char> puffer(1 << 16);
    for (;;) {
        const std::size_t gelesen = std::fread(puffer.data(), 1, puffer.size(), quelle);
        if (gelesen > 0 && !AllesSchreiben(ziel, puffer.data(), gelesen))
            return false;
        if (gelesen < puffer.size())
            return std::ferror(quelle) == 0;
    }
}

bool DateiSicherSchreiben(const std::filesystem::path& ziel,
                          const std::function<bool(std::FILE*)>& schreiben) {
    auto temporaer = ziel;
    // Of this process alone: two programs saving to one place do not write into each other.
    temporaer += ".~neu-" + std::to_string(Prozessnummer());
    std::error_code ec;
    std::FILE* datei = DateiOeffnen(temporaer, "wb");
    if (datei == nullptr)
        return false;
    bool ok = schreiben(datei) && AufPlatteSchreiben(datei);
    ok = std::fclose(datei) == 0 && ok;
    if (ok && std::filesystem::exists(ziel, ec))
        std::filesystem::permissions(ziel, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    if (ok) {
        std::filesystem::rename(temporaer, ziel, ec);
        ok = !ec;
    }
    if (!ok)
        std::filesystem::remove(temporaer, ec);
    return ok;
}

} // namespace zsf
