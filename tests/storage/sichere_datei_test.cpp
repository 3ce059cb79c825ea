#include "storage/sichere_datei.h"
#include "support/prozesse.h"
#include "support/saisonbauer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zsf {
namespace {

namespace fs = std::filesystem;
using test::DateiLesen;
using test::DateiSchreiben;

bool Schreiben(const fs::path& ziel, const std::string& inhalt) {
    return DateiSicherSchreiben(
        ziel, [&](std::FILE* f) { return AllesSchreiben(f, inhalt.data(), inhalt.size()); });
}

fs::perms Rechte(const fs::path& pfad) {
    return fs::symlink_status(pfad).permissions();
}

fs::perms NeueDateiRechte() {
    const mode_t maske = umask(0);
    umask(maske);
    return static_cast<fs::perms>(0666 & ~maske);
}

// The new file takes the permissions of the file it replaces, writable for its owner as a
// read-only target is replaced; the target itself is never changed, nor what a link at its
// place points to.
TEST(DateiSicherSchreiben, NeueDateiHatDieRechteDesZiels) {
    test::Testverzeichnis dir;
    const struct {
        const char* name;
        fs::perms vorher; // none: no target
        fs::perms nachher;
    } faelle[] = {
        {"kein Ziel", fs::perms::none, NeueDateiRechte()},
        {"nur fuer den Besitzer", fs::perms(0600), fs::perms(0600)},
        {"fuer die Gruppe lesbar", fs::perms(0640), fs::perms(0640)},
        {"schreibgeschuetzt", fs::perms(0444), fs::perms(0644)},
    };
    for (const auto& fall : faelle) {
        const auto ziel = dir / fall.name;
        if (fall.vorher != fs::perms::none) {
            DateiSchreiben(ziel, "alt");
            fs::permissions(ziel, fall.vorher);
        }
        ASSERT_TRUE(Schreiben(ziel, "neu")) << fall.name;
        EXPECT_EQ(DateiLesen(ziel), "neu") << fall.name;
        EXPECT_EQ(Rechte(ziel), fall.nachher) << fall.name;
    }

    // A link in the target's place is replaced; the read-only file it points to stays so.
    const auto opfer = dir / "opfer";
    DateiSchreiben(opfer, "opfer");
    fs::permissions(opfer, fs::perms(0444));
    fs::create_symlink(opfer, dir / "verweis");
    ASSERT_TRUE(Schreiben(dir / "verweis", "neu"));
    EXPECT_EQ(fs::symlink_status(dir / "verweis").type(), fs::file_type::regular);
    EXPECT_EQ(DateiLesen(dir / "verweis"), "neu");
    EXPECT_EQ(DateiLesen(opfer), "opfer");
    EXPECT_EQ(Rechte(opfer), fs::perms(0444));
}

// Each write takes a name of its own: what stands at a name it could take beforehand, a link
// above all, is never written through.
TEST(DateiSicherSchreiben, TemporaereNamenSindNichtVorherzusagen) {
    test::Testverzeichnis dir;
    const auto opfer = dir / "opfer";
    DateiSchreiben(opfer, "opfer");
    fs::create_symlink(opfer, dir / ("ziel.~neu-" + std::to_string(Prozessnummer())));

    std::vector<fs::path> namen;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(DateiSicherSchreiben(dir / "ziel", [&](std::FILE* f) {
            for (const auto& eintrag : fs::directory_iterator(dir.pfad()))
                if (eintrag.path().filename().string().rfind("ziel.~neu-", 0) == 0 &&
                    !eintrag.is_symlink())
                    namen.push_back(eintrag.path());
            return AllesSchreiben(f, "neu", 3);
        }));
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_NE(namen[0], namen[1]);
    for (const auto& name : namen)
        EXPECT_EQ(
            name.filename().string().rfind("ziel.~neu-" + std::to_string(Prozessnummer()) + "-", 0),
            0u)
            << name;
    EXPECT_EQ(DateiLesen(opfer), "opfer");
    EXPECT_EQ(DateiLesen(dir / "ziel"), "neu");
}

TEST(NeueDateiAnlegen, LegtNurAnWoNochNichtsSteht) {
    test::Testverzeichnis dir;
    const auto opfer = dir / "opfer";
    DateiSchreiben(opfer, "opfer");
    fs::create_symlink(opfer, dir / "verweis");
    fs::create_symlink(dir / "fehlt", dir / "ins-leere");
    for (const auto* name : {"opfer", "verweis", "ins-leere"}) {
        EXPECT_EQ(NeueDateiAnlegen(dir / name), nullptr) << name;
        EXPECT_FALSE(fs::exists(dir / "fehlt"));
    }
    EXPECT_EQ(DateiLesen(opfer), "opfer");

    std::FILE* neu = NeueDateiAnlegen(dir / "neu");
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(AllesSchreiben(neu, "x", 1));
    EXPECT_EQ(std::fclose(neu), 0);
    EXPECT_EQ(DateiLesen(dir / "neu"), "x");
}

// What a write killed before it ended left beside its target goes with the next write to that
// target; nothing else does: no file of a process that still runs, no link, no folder, no name
// that only looks alike.
TEST(DateiSicherSchreiben, EntferntVerwaisteTemporaereDateienDesZiels) {
    test::Testverzeichnis dir;
    const auto tot = test::BeendeterProzess();
    const auto lebt = Prozessnummer();
    const auto name = [](long long prozess, const std::string& zufall = "0123456789abcdef") {
        return test::Temporaername("ziel.txt", kNeuEndung, prozess, zufall);
    };
    // Earlier versions named them by the process number alone.
    const std::vector<std::string> verwaiste = {name(tot), "ziel.txt.~neu-" + std::to_string(tot)};
    const std::vector<std::string> bleiben = {
        name(lebt),
        "ziel.txt.~neu-" + std::to_string(lebt),
        name(tot, "0123456789abcde"),
        name(tot, "0123456789ABCDEF"),
        name(tot) + ".bak",
        "ziel.txt.~neu--0123456789abcdef",
        test::Temporaername("anderes.txt", kNeuEndung, tot),
        test::Temporaername("ziel.txt", ".~einlesen-", tot),
    };
    for (const auto& datei : verwaiste)
        DateiSchreiben(dir / datei, "verwaist");
    for (const auto& datei : bleiben)
        DateiSchreiben(dir / datei, "bleibt");
    const auto opfer = dir / "opfer";
    DateiSchreiben(opfer, "opfer");
    const auto verweis = name(tot, "1111111111111111");
    fs::create_symlink(opfer, dir / verweis);
    const auto ordner = name(tot, "2222222222222222");
    fs::create_directory(dir / ordner);

    ASSERT_TRUE(Schreiben(dir / "ziel.txt", "neu"));
    for (const auto& datei : verwaiste)
        EXPECT_FALSE(fs::exists(dir / datei)) << datei;
    for (const auto& datei : bleiben)
        EXPECT_EQ(DateiLesen(dir / datei), "bleibt") << datei;
    EXPECT_TRUE(fs::is_symlink(dir / verweis));
    EXPECT_EQ(DateiLesen(opfer), "opfer");
    EXPECT_TRUE(fs::is_directory(dir / ordner));
}

} // namespace
} // namespace zsf
