/*
 * Opens libcurl at run time and offers its functions as a table that is either complete or not
 * there at all. CurlLaden runs Laden once, which opens the library, looks up each function by name
 * and sets libcurl up before anyone gets the table.
 */
#include "netz/curl_bibliothek.h"

#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zsf {
namespace {

void* BibliothekOeffnen() {
#ifdef _WIN32
    return reinterpret_cast<void*>(LoadLibraryA("libcurl.dll"));
#else
    // RTLD_NOW resolves the library's symbols here, so that an unresolved one fails the loading
    // and not a later call.
    return dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
#endif
}

// The cast takes its type from `ziel`, so the compiler cannot notice a name that belongs to
// another member.
template <typename Funktion> bool Binden(void* bibliothek, Funktion& ziel, const char* name) {
#ifdef _WIN32
    ziel = reinterpret_cast<Funktion>(GetProcAddress(static_cast<HMODULE>(bibliothek), name));
#else
    ziel = reinterpret_cast<Funktion>(dlsym(bibliothek, name));
#endif
    return ziel != nullptr;
}

std::optional<CurlBibliothek> Laden() {
    void* b = BibliothekOeffnen();
    if (b == nullptr)
        return std::nullopt;
    CurlBibliothek c{};
    const bool gebunden =
        Binden(b, c.global_init, "curl_global_init") && Binden(b, c.free, "curl_free") &&
        Binden(b, c.easy_init, "curl_easy_init") && Binden(b, c.easy_setopt, "curl_easy_setopt") &&
        Binden(b, c.easy_getinfo, "curl_easy_getinfo") &&
        Binden(b, c.easy_cleanup, "curl_easy_cleanup") &&
        Binden(b, c.multi_init, "curl_multi_init") &&
        Binden(b, c.multi_add_handle, "curl_multi_add_handle") &&
        Binden(b, c.multi_remove_handle, "curl_multi_remove_handle") &&
        Binden(b, c.multi_poll, "curl_multi_poll") &&
        Binden(b, c.multi_perform, "curl_multi_perform") &&
        Binden(b, c.multi_info_read, "curl_multi_info_read") &&
        Binden(b, c.multi_cleanup, "curl_multi_cleanup") &&
        Binden(b, c.slist_append, "curl_slist_append") &&
        Binden(b, c.slist_free_all, "curl_slist_free_all") && Binden(b, c.url, "curl_url") &&
        Binden(b, c.url_set, "curl_url_set") && Binden(b, c.url_get, "curl_url_get") &&
        Binden(b, c.url_cleanup, "curl_url_cleanup");
    // The order matters: global_init may still be null unless everything was bound.
    if (!gebunden || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return c;
}

} // namespace

const CurlBibliothek* CurlLaden() {
    // A failure is kept too: later calls return null without trying again.
    static const std::optional<CurlBibliothek> bibliothek = Laden();
    return bibliothek ? &*bibliothek : nullptr;
}

} // namespace zsf
