#pragma once

#include "download/testserver.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <string>

namespace zsf::test {

// A fresh working directory with one discipline, and a real HTTP server on 127.0.0.1 that
// serves a results file of the district "Neukreis" and whose slow answers pause for 30 seconds;
// the server and its file are made once per test suite.
class Downloadumgebung : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Starts the program in the working directory, as the download finds it.
    void Starten(Programmzustand& z);
    // Takes the working database as it is now for the one DatenUnveraendert compares with.
    void DatenMerken();
    // The working database is still the one Starten made or DatenMerken took.
    bool DatenUnveraendert() const;

    static inline Testverzeichnis* ablage = nullptr;
    static inline Testserver* server = nullptr;
    Testverzeichnis dir;

private:
    std::filesystem::path datenbank_;
    std::string vorher_;
};

} // namespace zsf::test
