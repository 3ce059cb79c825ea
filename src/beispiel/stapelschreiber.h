#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zsf {

class Datenbank;

// One cell of a row to insert: numbers and texts both travel as bound text parameters; the
// columns' affinity stores the numbers as integers.
struct Feldwert {
    Feldwert(int zahl) : text(std::to_string(zahl)) {}
    Feldwert(std::string wert) : text(std::move(wert)) {}
    Feldwert(const char* wert) : text(wert) {}
    std::string text;
};

// Inserts the rows of one of the sixteen tables in batches, many rows to one statement with
// bound parameters, so that a large season is written quickly.
class Stapelschreiber {
public:
    Stapelschreiber(Datenbank& db, std::string_view tabelle);

    void Zeile(std::initializer_list<Feldwert> werte);
    // Writes the rows still held; false when any row could not be written.
    bool Abschliessen();

private:
    void Schreiben();

    Datenbank& db_;
    std::string tabelle_;
    std::size_t spalten_ = 0;
    std::size_t zeilenJeStapel_ = 1;
    std::vector<std::string> werte_;
    bool ok_ = true;
};

} // namespace zsf
