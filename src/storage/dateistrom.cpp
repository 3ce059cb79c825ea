/*
 * Hands stream output straight to a C FILE; a failed or short write marks the stream, which
 * Schliessen reports along with the close.
 */
#include "storage/dateistrom.h"

namespace zsf {

Dateistrom::Dateistrom(std::FILE* datei) : std::ostream(nullptr), puffer_(datei) {
    // The base is built before puffer_, so the buffer is attached here, which also clears the
    // badbit set by the null buffer.
    rdbuf(&puffer_);
}

Dateistrom::~Dateistrom() {
    Schliessen();
}

bool Dateistrom::Schliessen() {
    if (puffer_.datei_ == nullptr)
        return !fail();
    const bool geschlossen = std::fclose(puffer_.datei_) == 0;
    // Keeps the destructor from closing the file a second time.
    puffer_.datei_ = nullptr;
    return geschlossen && !fail();
}

Dateistrom::Puffer::int_type Dateistrom::Puffer::overflow(int_type zeichen) {
    if (traits_type::eq_int_type(zeichen, traits_type::eof()))
        return traits_type::not_eof(zeichen);
    return datei_ != nullptr && std::fputc(zeichen, datei_) != EOF ? zeichen : traits_type::eof();
}

std::streamsize Dateistrom::Puffer::xsputn(const char* daten, std::streamsize anzahl) {
    if (datei_ == nullptr)
        return 0;
    return static_cast<std::streamsize>(
        std::fwrite(daten, 1, static_cast<std::size_t>(anzahl), datei_));
}

} // namespace zsf
