#pragma once

#include "storage/datenbank.h"

#include <unordered_map>
#include <string>

namespace zsf {

// The answers of one lookup, held for the length of one calculation: the database does not
// change meanwhile, so each key is asked once. With the database's caches off every call asks.
template <typename Schluessel, typename Frage> class GemerkteAntworten {
public:
    GemerkteAntworten(const Datenbank& db, Frage frage) : db_(db), frage_(frage) {}

    std::string operator()(const Schluessel& schluessel) {
        if (!db_.Zwischenspeichert())
            return frage_(db_, schluessel);
        auto [eintrag, neu] = antworten_.try_emplace(schluessel);
        if (neu)
            eintrag->second = frage_(db_, schluessel);
        return eintrag->second;
    }

private:
    const Datenbank& db_;
    Frage frage_;
    std::unordered_map<Schluessel, std::string> antworten_;
};

} // namespace zsf
