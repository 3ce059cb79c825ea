#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zsf {

// A small pseudo-random generator (splitmix64) whose numbers are the same on every platform and
// standard library, so that a demo season depends on nothing but its size and seed.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed) : zustand_(seed) {}

    std::uint64_t Naechste();
    // 0 .. anzahl - 1; anzahl must be positive.
    int Bis(int anzahl);
    // von .. bis, both included.
    int Zwischen(int von, int bis) { return von + Bis(bis - von + 1); }
    bool Prozent(int prozent) { return Bis(100) < prozent; }

    // Fisher-Yates with this generator (std::shuffle differs between standard libraries).
    template <typename T> void Mischen(std::vector<T>& werte) {
        for (std::size_t i = werte.size(); i > 1; --i)
            std::swap(werte[i - 1], werte[static_cast<std::size_t>(Bis(static_cast<int>(i)))]);
    }

    template <typename T> const T& Auswahl(const std::vector<T>& werte) {
        return werte[static_cast<std::size_t>(Bis(static_cast<int>(werte.size())))];
    }

private:
    std::uint64_t zustand_;
};

} // namespace zsf
