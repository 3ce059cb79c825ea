/*
 * Gathers the file operations that differ between platforms and builds the replacing write on
 * them. DateiSicherSchreiben lets the caller fill a temporary file, flushes and closes it and
 * renames it over the target, so readers of the path find either the old content or the new.
 * VerwaisteEntfernen clears what killed runs left under such temporary names. The reading side
 * opens first and then examines the descriptor, so the file checked is the file read.
 */
#include "storage/sichere_datei.h"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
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

std::FILE* RegulaereDateiOeffnen(const std::filesystem::path& pfad, bool* keineRegulaere) {
#ifdef _WIN32
    const int fd = _wopen(pfad.c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return nullptr;
    struct _stat64 info {};
    const bool regulaer = _fstat64(fd, &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
    std::FILE* datei = regulaer ? _fdopen(fd, "rb") : nullptr;
    if (datei == nullptr)
        _close(fd);
#else
    // Opening a FIFO for reading would wait for a writer; without waiting it opens at once and
    // is then refused by what the descriptor is, whatever lies at the path by now.
    const int fd = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // O_NONBLOCK was needed only for opening; it is taken off again so that later reads behave
    // normally.
    const bool regulaer = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                          fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
    // From here the stream owns the descriptor and fclose closes both. Where no stream came about,
    // the descriptor has to be closed by hand.
    std::FILE* datei = regulaer ? fdopen(fd, "rb") : nullptr;
    if (datei == nullptr)
        close(fd);
#endif
    // Not reached when the opening itself failed: the flag then keeps its old value, so callers
    // set it to false beforehand.
    if (keineRegulaere != nullptr)
        *keineRegulaere = !regulaer;
    return datei;
}

bool AufPlatteSchreiben(std::FILE* datei) {
    // The order counts: fflush hands the stream's buffer to the system, and only then can the
    // system's own copy be forced to the disk.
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

std::optional<std::uint64_t> Kopieren(std::FILE* quelle, std::FILE* ziel,
                                      std::uint64_t hoechstens) {
    std::vector<char> puffer(1 << 16);
    std::uint64_t kopiert = 0;
    while (kopiert < hoechstens) {
        // The last round asks for no more than is left: with a limit of 100000 the rounds read
        // 65536 and 34464 bytes.
        const auto gewollt =
            static_cast<std::size_t>(std::min<std::uint64_t>(puffer.size(), hoechstens - kopiert));
        const std::size_t gelesen = std::fread(puffer.data(), 1, gewollt, quelle);
        if (gelesen > 0 && !AllesSchreiben(ziel, puffer.data(), gelesen))
            return std::nullopt;
        kopiert += gelesen;
        // fread comes up short only at the end of the file or on an error, and ferror tells which.
        // The end is a success with fewer bytes.
        if (gelesen < gewollt)
            return std::ferror(quelle) == 0 ? std::optional(kopiert) : std::nullopt;
    }
    return kopiert;
}

bool RestKopieren(std::FILE* quelle, std::FILE* ziel) {
    return Kopieren(quelle, ziel).has_value();
}

void VerwaisteEntfernen(const std::filesystem::path& ziel, const std::string& endung) {
    // For "ZsfErgKonfig.kfg" and kNeuEndung this matches "ZsfErgKonfig.kfg.~neu-4711", whatever
    // the process number. symlink_status does not follow links, so a link of such a name stays.
    const std::string praefix = ziel.filename().string() + endung;
    std::error_code ec;
    for (const auto& eintrag : std::filesystem::directory_iterator(ziel.parent_path(), ec))
        if (eintrag.path().filename().string().rfind(praefix, 0) == 0 &&
            eintrag.symlink_status(ec).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(eintrag.path(), ec);
}

bool DateiSicherSchreiben(const std::filesystem::path& ziel,
                          const std::function<bool(std::FILE*)>& schreiben, bool aufPlatte) {
    auto temporaer = ziel;
    // Of this process alone: two programs saving to one place do not write into each other.
    temporaer += kNeuEndung + std::to_string(Prozessnummer());
    std::error_code ec;
    std::FILE* datei = DateiOeffnen(temporaer, "wb");
    if (datei == nullptr)
        return false;
    bool ok = schreiben(datei) && (!aufPlatte || AufPlatteSchreiben(datei));
    // fclose comes first in the condition so that the file is closed even after a failure. It also
    // writes out what is still buffered, so its result decides as well.
    ok = std::fclose(datei) == 0 && ok;
    if (ok && std::filesystem::exists(ziel, ec))
        std::filesystem::permissions(ziel, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    if (ok) {
        // The temporary file lies in the target's directory, hence on the same file system, where
        // a rename replaces the target in one step.
        std::filesystem::rename(temporaer, ziel, ec);
        ok = !ec;
    }
    if (!ok)
        std::filesystem::remove(temporaer, ec);
    return ok;
}

} // namespace zsf
