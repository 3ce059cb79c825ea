/*
 * Checks the CSV text CsvTabelle makes from list views, first cell by cell and then by reading
 * whole views back. Feld wraps one cell into a list of its own and cuts away everything around the
 * field, so cells in Windows-1252 can be compared with fields in UTF-8. The last test walks the
 * selections of a season with awkward names, exports the lists shown, parses the text with
 * CsvLesen and hands the cells to ZelleVergleichen. Zahlwert decides there whether a cell is
 * compared as a number or as text.
 */
#include "app/cli/auswahl.h"
#include "app/cli/rundgang.h"
#include "export/csv.h"
#include "storage/cp1252.h"
#include "support/lange_saison.h"
#include "support/testzustand.h"
#include "views/gezeigte_listen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>

namespace zsf {
namespace {

// The UTF-8 byte order mark. It stands once at the very start of the text and is not repeated
// before a second block.
const std::string kBom = "\xEF\xBB\xBF";

// The CSV of a list with the one column "x" and the one row `zelle`: its row, line end cut.
std::string Feld(const std::string& zelle) {
    ListView liste;
    liste.Columns = {{"x"}};
    liste.Items = {{zelle}};
    const std::string csv = CsvTabelle({&liste});
    const std::string kopf = kBom + "x\r\n";
    // Not the ASSERT form: googletest allows that only in functions that return void.
    EXPECT_EQ(csv.substr(0, kopf.size()), kopf);
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    return csv.substr(kopf.size(), csv.size() - kopf.size() - 2);
}

// A number needs digits on both sides of its decimal mark, so "1," and ".5" stay text, while "1."
// counts as a place. The digits are carried over as they are: "1626.50" keeps its last zero. A
// plain "-4" is a number and gets no apostrophe, but "-Nord-" does.
TEST(CsvTabelle, ZahlenOhneAuffuellungMitKommaUndTexteWieGezeigt) {
    const struct {
        const char* zelle; // Windows-1252
        const char* feld;  // UTF-8
    } faelle[] = {
        {"   1", "1"},
        {"  1.", "1"}, // a place
        {" 12", "12"},
        {"1234", "1234"},
        {"95,3", "95,3"},
        {"95.3", "95,3"},
        {"  1626.50  ", "1626,50"},
        {"   3100035", "3100035"},
        {"-4", "-4"},
        {"", ""},
        {" ", "\" \""},
        {"  16 : 0  ", "\"  16 : 0  \""},
        {"1210.6 - 1214.0", "1210.6 - 1214.0"},
        {"1.2.3", "1.2.3"},
        {"1,", "1,"},
        {".5", ".5"},
        {"E1", "E1"},
        {"M\xFCller, J\xFCrgen", "M\u00fcller, J\u00fcrgen"},
        {"<b>Tell</b> & Co", "<b>Tell</b> & Co"},
        {"SV Tell; Abt. 2", "\"SV Tell; Abt. 2\""},
        {"SG \"Nord\"", "\"SG \"\"Nord\"\"\""},
        {"Zeile 1\r\nZeile 2", "\"Zeile 1\r\nZeile 2\""},
        {"a\nb", "\"a\nb\""},
        {"Tab\there\x01\x7F", "Tab\u00a4here\u00a4\u00a4"},
        // a name from a downloaded file never becomes a formula
        {"=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
        {"+49 711", "'+49 711"},
        {"-Nord-", "'-Nord-"},
        {"@Tell", "'@Tell"},
        {"=\"x\";1", "\"'=\"\"x\"\";1\""},
        // also after the white space a spreadsheet skips
        {"\n=1+1", "\"'\n=1+1\""},
        {"  =1", "'  =1"},
        {"\r@x", "\"'\r@x\""},
        {"\r\n -Nord", "\"'\r\n -Nord\""},
        {"\t+1", "\u00a4+1"}, // the tab shows as "¤": no formula
        {" - ", "\"' - \""},
        {"  -4 ", "-4"},
        {"\rText", "\"'\rText\""},
        {"\nText", "\"\nText\""},
        {"Nord =1", "Nord =1"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Feld(fall.zelle), fall.feld) << "Zelle \"" << fall.zelle << "\"";
}

TEST(CsvTabelle, EinBlockJeListeMitKopfzeileOhneVerborgeneSpalten) {
    using A = Ausrichtung;
    ListView rangliste;
    rangliste.Columns = {{"Rang", A::Rechts, 40},
                         {"verborgen", A::Links, 0},
                         {"Name", A::Links, Spaltenbreite::kText},
                         {" Ringe ", A::Zentriert, Spaltenbreite::kKopf}};
    // The second row ends with its hidden cell, so the cells for "Name" and " Ringe " do not
    // exist. They still come out as empty fields, giving ";;".
    rangliste.Items = {{"  1.", {"geheim", "Adler, Max", " 379.5"}}, {"", {"nur verborgen"}}};
    ListView leer;
    leer.Columns = {{"Heim"}, {"Gast"}};

    EXPECT_EQ(CsvTabelle({&rangliste, &leer}), kBom + "Rang;Name;\" Ringe \"\r\n"
                                                      "1;Adler, Max;379,5\r\n"
                                                      ";;\r\n"
                                                      "\r\n"
                                                      "Heim;Gast\r\n");
    // A list without rows still writes its header, and a single block has no blank line around it.
    EXPECT_EQ(CsvTabelle({&leer}), kBom + "Heim;Gast\r\n");
}

TEST(CsvTabelle, NameVonEinemMegabyteGanzUndAngefuehrt) {
    // The quote and the semicolon sit at the very end, so the comparison fails if the tail is cut
    // or the need for quoting is judged by the start alone.
    const std::string name = std::string(1 << 20, '\xE4') + "\";";
    std::string erwartet;
    for (int i = 0; i < (1 << 20); ++i)
        erwartet += "\u00e4";
    EXPECT_EQ(Feld(name), "\"" + erwartet + "\"\";\"");
}

// Reads CSV as a spreadsheet does: rows of fields, quoted fields with doubled quotes inside.
std::vector<std::vector<std::string>> CsvLesen(const std::string& csv) {
    std::vector<std::vector<std::string>> zeilen;
    std::vector<std::string> zeile;
    std::string feld;
    bool angefuehrt = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (angefuehrt) {
            // Inside quotes a doubled quote stands for one and both are consumed; a single one
            // closes the field. In "SG ""Nord""" the last three quotes therefore read as one quote
            // of the text and then the end.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
                feld += csv[++i];
            else if (c == '"')
                angefuehrt = false;
            else
                feld += c;
        } else if (c == '"') {
            angefuehrt = true;
        } else if (c == ';') {
            zeile.push_back(std::exchange(feld, {}));
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            // Only the pair CR LF ends a row. A lone CR or LF outside quotes falls through to the
            // last branch and becomes text. A blank line yields a row with one empty field, not an
            // empty row.
            ++i;
            zeile.push_back(std::exchange(feld, {}));
            zeilen.push_back(std::exchange(zeile, {}));
        } else {
            feld += c;
        }
    }
    EXPECT_FALSE(angefuehrt);
    EXPECT_TRUE(feld.empty() && zeile.empty()) << "letzte Zeile ohne Zeilenende";
    return zeilen;
}

// The value of a number as the view shows it (padded, "." or "," as decimal mark, "1." for a
// place) or as the spreadsheet reads it (`nurKomma`); nothing for anything else.
std::optional<double> Zahlwert(std::string text, bool nurKomma) {
    // Blanks are stripped only from the shown text. A CSV field that kept its padding fails in
    // from_chars, which skips no white space, and so shows up as a difference.
    if (!nurKomma) {
        while (!text.empty() && text.front() == ' ')
            text.erase(0, 1);
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        if (text.size() > 1 && text.back() == '.')
            text.pop_back();
    }
    for (auto& c : text)
        if (c == ',' || (c == '.' && !nurKomma))
            c = '.';
        else if (c == '.')
            return std::nullopt;
    double wert = 0;
    // The comparison with the end of the text rejects input that only starts like a number:
    // "1.2.3" stops after "1.2".
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || ec != std::errc() || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

void ZelleVergleichen(const std::string& gezeigt, const std::string& feld) {
    if (const auto zahl = Zahlwert(gezeigt, false)) {
        // Both sides are optionals, so a field that is no number for the spreadsheet gives nullopt
        // and differs from the value.
        EXPECT_EQ(Zahlwert(feld, true), zahl)
            << "Zahl \"" << gezeigt << "\" als \"" << feld << "\"";
        return;
    }
    // The tab is left out of the skipped characters because it is exported as "¤", after which
    // nothing reads as a formula.
    const auto anfang = gezeigt.find_first_not_of(" \r\n");
    const bool formelartig = anfang != std::string::npos &&
                             std::string("=+-@").find(gezeigt[anfang]) != std::string::npos;
    EXPECT_EQ(feld, (formelartig ? "'" : "") + Utf8(gezeigt));
}

// The long season, with a club and a shooter whose names a spreadsheet would misread.
void SaisonMitTueckischenNamen(test::Saisonbauer& s) {
    test::LangeSaison(s);
    // The names bring quotes, the separator, a line break and blanks at the edges into ordinary
    // views. The "=" stands inside the club's name, where it must not get an apostrophe.
    s.Sql("UPDATE Vereine_gau SET Name = 'SG \"Tell\"; =1+1' WHERE Nummer = 2")
        .Schuetze(2000, 1, " M\xFCller;\n\"Ede\" ")
        .Schuetzenergebnis(0, 2000, 1, 1004, 1, 1, 1);
}

TEST(CsvTabelle, JedeAnsichtEinerSaisonZuruecklesbar) {
    test::TestZustand t;
    t.Saison(SaisonMitTueckischenNamen);
    int ansichten = 0;
    for (const auto& auswahl : Rundgang(t.z, 0)) {
        std::string fehler;
        ASSERT_TRUE(AuswahlTreffen(t.z, auswahl, fehler)) << fehler;
        SCOPED_TRACE(AuswahlBeschreibung(auswahl));
        const auto listen = GezeigteListen(t.z.Form1);
        const std::string csv = CsvTabelle(listen);
        ASSERT_EQ(csv.substr(0, kBom.size()), kBom);
        const auto zeilen = CsvLesen(csv.substr(kBom.size()));
        // Index of the next CSV row, running on across the blocks. The checks below must take the
        // rows in the order they are written; at() throws if the export has too few.
        std::size_t z = 0;
        for (std::size_t l = 0; l < listen.size(); ++l) {
            if (l > 0) {
                EXPECT_EQ(zeilen.at(z++), std::vector<std::string>{""}) << "Leerzeile";
            }
            // Holds indexes into Columns, so field s of a row belongs to column spalten[s]. With a
            // hidden second column of four, field 1 would be column 2.
            const auto spalten = GezeigteSpalten(*listen[l]);
            const auto& kopf = zeilen.at(z++);
            ASSERT_EQ(kopf.size(), spalten.size());
            for (std::size_t s = 0; s < spalten.size(); ++s)
                EXPECT_EQ(kopf[s], Utf8(listen[l]->Columns[spalten[s]].Caption));
            for (const auto& item : listen[l]->Items) {
                const auto& zeile = zeilen.at(z++);
                ASSERT_EQ(zeile.size(), spalten.size());
                for (std::size_t s = 0; s < spalten.size(); ++s)
                    ZelleVergleichen(Zelltext(item, spalten[s]), zeile[s]);
            }
        }
        // Catches rows left over after the last list.
        EXPECT_EQ(z, zeilen.size());
        ++ansichten;
    }
    // Without a lower bound the test would also pass if the round yielded no selection at all.
    EXPECT_GT(ansichten, 20);
}

} // namespace
} // namespace zsf
