/*
 * Takes a snapshot of a file's identity, write time and size, so that two snapshots can show
 * whether a path still leads to the same file. Windows and other systems each have their own
 * variant filling the same fields. Failure of the system call leaves the default state, which is
 * not `vorhanden`.
 */
#include "storage/dateistand.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zsf {

#ifdef _WIN32
Dateistand DateistandLesen(const std::filesystem::path& pfad) {
    Dateistand stand;
    // Asking for attributes alone and sharing everything lets other programs read, write, rename
    // or delete the file meanwhile. The backup flag lets directories be opened too.
    const HANDLE griff = CreateFileW(pfad.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (griff == INVALID_HANDLE_VALUE)
        return stand;
    BY_HANDLE_FILE_INFORMATION info;
    // When this query fails, `stand` keeps its defaults, and the handle is still closed below.
    if (GetFileInformationByHandle(griff, &info)) {
        stand.vorhanden = true;
        stand.geraet = info.dwVolumeSerialNumber;
        stand.knoten = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        stand.geschrieben =
            static_cast<std::int64_t>((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                      info.ftLastWriteTime.dwLowDateTime) *
            100;
        stand.groesse = static_cast<std::int64_t>((std::uint64_t(info.nFileSizeHigh) << 32) |
                                                  info.nFileSizeLow);
    }
    CloseHandle(griff);
    return stand;
}
#else
Dateistand DateistandLesen(const std::filesystem::path& pfad) {
    Dateistand stand;
    struct stat info {};
    // `stat` follows symbolic links, so the identity is that of the target.
    if (::stat(pfad.c_str(), &info) != 0)
        return stand;
    stand.vorhanden = true;
    stand.geraet = info.st_dev;
    stand.knoten = info.st_ino;
    // Seconds and the remainder become one count: 2 s and 5 ns give 2000000005.
    stand.geschrieben =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stand.groesse = info.st_size;
    return stand;
}
#endif

} // namespace zsf
