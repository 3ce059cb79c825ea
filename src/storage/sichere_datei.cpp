#include "storage/sichere_datei.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace zsf {
namespace {

using Name = std::filesystem::path::string_type;

constexpr std::size_t kZufallsstellen = 16;

Name Nativ(const std::string& text) {
    return std::filesystem::path(text).native();
}

bool ProzessLaeuft(long long nummer) {
#ifdef _WIN32
    if (nummer <= 0 || nummer > MAXDWORD)
        return true;
    const HANDLE prozess =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(nummer));
    if (prozess == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD ausgang = 0;
    const bool laeuft = !GetExitCodeProcess(prozess, &ausgang) || ausgang == STILL_ACTIVE;
    CloseHandle(prozess);
    return laeuft;
#else
    // A number beyond a process number would signal a group of processes, or all of them.
    if (nummer <= 0 || nummer > std::numeric_limits<pid_t>::max())
        return true;
    return kill(static_cast<pid_t>(nummer), 0) == 0 || errno != ESRCH;
#endif
}

bool IstZiffer(Name::value_type zeichen) {
    return zeichen >= '0' && zeichen <= '9';
}

// The process that wrote the temporary file `name` of one of `ziele` (TemporaererName, perhaps
// followed by one of `anhaenge`); nothing for any other name.
std::optional<long long> Schreiber(const Name& name, const Name& endung,
                                   const std::set<Name>& ziele, const std::vector<Name>& anhaenge) {
    const auto stelle = name.rfind(endung);
    if (stelle == Name::npos || ziele.count(name.substr(0, stelle)) == 0)
        return std::nullopt;
    auto rest = name.substr(stelle + endung.size());
    for (const auto& anhang : anhaenge)
        if (rest.size() > anhang.size() &&
            rest.compare(rest.size() - anhang.size(), anhang.size(), anhang) == 0) {
            rest.resize(rest.size() - anhang.size());
            break;
        }
    // Earlier versions wrote the process number alone, without the random part.
    const auto strich = rest.find('-');
    const auto nummer = strich == Name::npos ? rest.size() : strich;
    if (nummer == 0 || nummer > 10 || rest[0] == '0' ||
        (strich != Name::npos && rest.size() != strich + 1 + kZufallsstellen))
        return std::nullopt;
    long long prozess = 0;
    for (std::size_t i = 0; i < nummer; ++i) {
        if (!IstZiffer(rest[i]))
            return std::nullopt;
        prozess = prozess * 10 + (rest[i] - '0');
    }
    for (std::size_t i = nummer + 1; i < rest.size(); ++i)
        if (!IstZiffer(rest[i]) && (rest[i] < 'a' || rest[i] > 'f'))
            return std::nullopt;
    return prozess;
}

// Removes the file itself: a link, not what it points to, and never a folder.
void DateiEntfernen(const std::filesystem::path& pfad) {
#ifdef _WIN32
    _wunlink(pfad.c_str());
#else
    unlink(pfad.c_str());
#endif
}

} // namespace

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

std::filesystem::path TemporaererName(const std::filesystem::path& ziel,
                                      const std::string& endung) {
    // The system's randomness seeds a generator once a thread: asking it for every name of an
    // export's thousands of files took a third of the export's time. A name that could still be
    // guessed is harmless: the file is made new and never through a link.
    thread_local std::mt19937_64 zufall = [] {
        std::random_device quelle;
        std::seed_seq saat{quelle(), quelle(), quelle(), quelle()};
        return std::mt19937_64(saat);
    }();
    std::string name = endung + std::to_string(Prozessnummer()) + "-";
    std::uint64_t bits = zufall(); // 16 hexadecimal digits
    for (std::size_t i = 0; i < kZufallsstellen; ++i, bits >>= 4)
        name += "0123456789abcdef"[bits & 15];
    auto pfad = ziel;
    pfad += name;
    return pfad;
}

std::FILE* NeueDateiAnlegen(const std::filesystem::path& pfad,
                            const std::filesystem::path& vorbild) {
#ifdef _WIN32
    (void)vorbild; // Windows gives a new file no permissions of its own
    const int fd = _wopen(pfad.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* datei = _fdopen(fd, "wb");
    if (datei == nullptr) {
        _close(fd);
        _wunlink(pfad.c_str());
    }
#else
    struct stat info {};
    const bool nachVorbild = !vorbild.empty() && stat(vorbild.c_str(), &info) == 0;
    const mode_t rechte = nachVorbild ? (info.st_mode & 0777) | S_IWUSR : 0666;
    const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte);
    if (fd < 0)
        return nullptr;
    // Exactly the target's permissions, whatever the process's mask takes away from new files.
    if (nachVorbild)
        (void)fchmod(fd, rechte);
    std::FILE* datei = fdopen(fd, "wb");
    if (datei == nullptr) {
        close(fd);
        unlink(pfad.c_str());
    }
#endif
    return datei;
}

void VerwaisteEntfernen(const std::vector<std::filesystem::path>& ziele, const std::string& endung,
                        const std::vector<std::string>& anhaenge) {
    std::map<std::filesystem::path, std::set<Name>> ordner;
    for (const auto& ziel : ziele)
        ordner[ziel.parent_path()].insert(ziel.filename().native());
    std::vector<Name> nativeAnhaenge;
    for (const auto& anhang : anhaenge)
        nativeAnhaenge.push_back(Nativ(anhang));
    const Name nativeEndung = Nativ(endung);
    for (const auto& [pfad, namen] : ordner) {
        std::error_code ec;
        for (const auto& eintrag :
             std::filesystem::directory_iterator(pfad.empty() ? "." : pfad, ec)) {
            const auto prozess =
                Schreiber(eintrag.path().filename().native(), nativeEndung, namen, nativeAnhaenge);
            if (prozess && !ProzessLaeuft(*prozess) &&
                eintrag.symlink_status(ec).type() == std::filesystem::file_type::regular)
                DateiEntfernen(eintrag.path());
        }
    }
}

bool DateiSicherSchreiben(const std::filesystem::path& ziel,
                          const std::function<bool(std::FILE*)>& schreiben, Schreibart art) {
    if (art == Schreibart::Einzeln)
        VerwaisteEntfernen({ziel}, kNeuEndung);
    const bool beiseite = art != Schreibart::Neu;
    const auto temporaer = beiseite ? TemporaererName(ziel, kNeuEndung) : ziel;
    std::FILE* datei = NeueDateiAnlegen(temporaer, beiseite ? ziel : std::filesystem::path());
    if (datei == nullptr)
        return false;
    std::error_code ec;
    bool ok = false;
    try {
        ok = schreiben(datei) && (art != Schreibart::Einzeln || AufPlatteSchreiben(datei));
    } catch (...) {
        std::fclose(datei);
        std::filesystem::remove(temporaer, ec);
        throw;
    }
    ok = std::fclose(datei) == 0 && ok;
#ifdef _WIN32
    // Windows replaces no read-only file; elsewhere the rename replaces it as it is.
    if (ok && beiseite && std::filesystem::exists(std::filesystem::symlink_status(ziel, ec)))
        std::filesystem::permissions(
            ziel, std::filesystem::perms::owner_write,
            std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ec);
#endif
    if (ok && beiseite) {
        std::filesystem::rename(temporaer, ziel, ec);
        ok = !ec;
    }
    if (!ok)
        std::filesystem::remove(temporaer, ec);
    return ok;
}

} // namespace zsf
