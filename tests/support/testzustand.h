#pragma once

#include "platform/aufzeichnende_plattform.h"
#include "support/saisonbauer.h"
#include "zustand/programmzustand.h"

#include <functional>

namespace zsf::test {

// A program started in a fresh working directory, with the recording platform.
struct TestZustand {
    TestZustand();

    Testverzeichnis verzeichnis;
    AufzeichnendePlattform aufzeichnung;
    Programmzustand z{aufzeichnung.plattform()};

    // Fills the working database through a season builder.
    void Saison(const std::function<void(Saisonbauer&)>& fuellen);
};

// Writes a results file whose database is built by `fuellen`.
void ErgebnisdateiBauen(const std::filesystem::path& ziel,
                        const std::function<void(Saisonbauer&)>& fuellen,
                        const std::string& gauname = "Musterkreis",
                        const std::string& datenstand = "01.12.2026");

} // namespace zsf::test
