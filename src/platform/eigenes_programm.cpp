/*
 * Finds the running executable through the operating system: its module name on Windows, the /proc
 * link elsewhere.
 */
#include "platform/eigenes_programm.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zsf {

std::filesystem::path EigenesProgramm() {
#ifdef _WIN32
    wchar_t pfad[MAX_PATH];
    // Zero on failure, which makes the path empty.
    const DWORD laenge = GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    return std::filesystem::path(std::wstring(pfad, laenge));
#else
    // Taking the error code, read_symlink returns an empty path instead of throwing.
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
#endif
}

} // namespace zsf
