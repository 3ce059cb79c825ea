#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zsf {

// A 64-bit checksum over bytes given in pieces: it finds changed files, it guards against no
// one who changes them on purpose. Pieces are told apart by their lengths, so "ab"+"c" and
// "a"+"bc" differ.
class Pruefsumme {
public:
    void Hinzufuegen(std::string_view bytes);
    void Hinzufuegen(std::uint64_t zahl);
    // The file's bytes; false when it cannot be read whole.
    bool DateiHinzufuegen(const std::filesystem::path& pfad);
    std::uint64_t Wert() const;

private:
    std::uint64_t stand_ = 0x6a09e667f3bcc908ULL;
};

std::uint64_t PruefsummeVon(std::string_view bytes);

} // namespace zsf
