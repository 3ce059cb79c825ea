/*
 * Supplies the words from which the fictional names are joined. They are written in UTF-8 and
 * converted once while loading, so the name builder only ever joins texts of one encoding. The
 * lists are drawn from with a seeded generator: adding, removing or moving a word can change the
 * names a seed gives. Each list needs at least one word to draw from.
 */
#include "beispiel/namenslisten.h"

#include "storage/cp1252.h"

#include <initializer_list>

namespace zsf {
namespace {

// The compiler must take the literals as UTF-8, or the conversion gets the wrong bytes. The "ü" of
// "Müller" goes in as two bytes and comes out as the single byte 0xFC.
std::vector<std::string> Liste(std::initializer_list<const char*> utf8) {
    std::vector<std::string> liste;
    for (const char* wort : utf8)
        liste.push_back(Cp1252(wort));
    return liste;
}

} // namespace

Namenslisten NamenslistenLaden() {
    Namenslisten n;
    // Surnames serve in both orders, "Müller, Jürgen" for shooters and "Jürgen Müller" for other
    // persons, so the entries carry no comma or blank of their own.
    n.nachnamen = Liste({
        "Müller",  "Schmidt",  "Schneider", "Fischer",  "Weber",   "Meyer",      "Wagner",
        "Becker",  "Schulz",   "Hoffmann",  "Schäfer",  "Koch",    "Bauer",      "Richter",
        "Klein",   "Wolf",     "Schröder",  "Neumann",  "Schwarz", "Zimmermann", "Braun",
        "Krüger",  "Hartmann", "Lange",     "Werner",   "Krause",  "Meier",      "Lehmann",
        "Köhler",  "Herrmann", "König",     "Walter",   "Huber",   "Kaiser",     "Fuchs",
        "Peters",  "Scholz",   "Möller",    "Weiß",     "Jung",    "Hahn",       "Vogel",
        "Keller",  "Günther",  "Berger",    "Winkler",  "Roth",    "Beck",       "Lorenz",
        "Baumann", "Albrecht", "Schuster",  "Ludwig",   "Böhm",    "Winter",     "Kraus",
        "Krämer",  "Vogt",     "Stein",     "Jäger",    "Sommer",  "Groß",       "Seidel",
        "Brandt",  "Haas",     "Graf",      "Dietrich", "Ziegler", "Kühn",       "Pohl",
        "Engel",   "Horn",     "Busch",     "Bergmann", "Sauer",   "Arnold",     "Pfeiffer",
        "Gräf",    "Süß",      "Bär",       "Dürr",     "Nägele",  "Fröhlich",   "Löffler",
        "Wöhrle",  "Kübler",   "Rößler",    "Blümle",   "Härtel",  "Mößner",     "Späth",
        "Häußler", "Bührer",   "Schäuble",  "Gößwein",  "Höfer",   "Lämmle",     "Würth",
    });
    // The "é" of "René" and "André" has a case in AsciiUmschrift; an accented letter without one
    // would vanish from the ASCII form.
    n.vornamenMaennlich = Liste({
        "Jürgen",  "Günter",    "Jörg",      "Björn",  "Rüdiger",    "Sören",      "Jörn",
        "Klaus",   "Peter",     "Michael",   "Thomas", "Andreas",    "Stefan",     "Frank",
        "Markus",  "Martin",    "Uwe",       "Ralf",   "Wolfgang",   "Dieter",     "Hans",
        "Werner",  "Manfred",   "Bernd",     "Helmut", "Karl-Heinz", "Matthias",   "Tobias",
        "Florian", "Lukas",     "Jonas",     "Niklas", "Felix",      "Maximilian", "Tim",
        "Jan",     "Sebastian", "Christian", "Daniel", "Alexander",  "Oliver",     "Holger",
        "Dirk",    "Jens",      "Sven",      "Timo",   "Marco",      "René",       "André",
        "Götz",    "Lüder",     "Gerd",      "Horst",  "Reinhold",   "Erwin",      "Benedikt",
    });
    // A shooter drawn as a woman gets her first name from this list; for other persons an even
    // chance decides between the two lists.
    n.vornamenWeiblich = Liste({
        "Käthe",   "Bärbel",    "Dörte",     "Jördis",  "Gisela", "Ursula", "Monika",  "Petra",
        "Sabine",  "Andrea",    "Claudia",   "Susanne", "Birgit", "Heike",  "Anja",    "Katrin",
        "Nicole",  "Stefanie",  "Julia",     "Laura",   "Lea",    "Hannah", "Lena",    "Anna",
        "Sophie",  "Marie",     "Jana",      "Sarah",   "Lisa",   "Jasmin", "Melanie", "Tanja",
        "Renate",  "Brigitte",  "Hannelore", "Erika",   "Helga",  "Ingrid", "Jutta",   "Gerda",
        "Mareike", "Anneliese", "Lotte",     "Frauke",  "Zoë",    "Chloé",  "Margit",  "Elfriede",
    });
    // Beginnings are capitalised and endings are not, because they are joined without a blank:
    // "Mühl" and "bach" make "Mühlbach". 52 beginnings and 20 endings give up to 1040 places.
    n.ortsanfaenge = Liste({
        "Mühl",    "Größ",   "Öhr",    "Lämmer", "Tann",  "Lind",  "Eich",  "Hohen",  "Kirch",
        "Wald",    "Berg",   "Rosen",  "Fürst",  "Schön", "Stein", "Buch",  "Hasel",  "Weiß",
        "Roth",    "Kreuz",  "Brünn",  "Löw",    "Bären", "Sülz",  "Fisch", "Kalt",   "Ober",
        "Unter",   "Nieder", "Alt",    "Neu",    "Hütt",  "Mönch", "Dürr",  "Güt",    "Höh",
        "Frön",    "Wolfs",  "Hirsch", "Ebers",  "Dach",  "Mark",  "Sonn",  "Lauter", "Rüd",
        "Schwarz", "Grün",   "Hain",   "Stauf",  "Holz",  "Äpfel", "Füll",
    });
    // Any ending can follow any beginning, so a new one has to suit them all.
    n.ortsendungen = Liste({
        "bach", "ingen", "heim",   "hausen", "dorf",    "stadt", "feld",
        "berg", "au",    "weiler", "hofen",  "tal",     "brunn", "kirchen",
        "rode", "burg",  "zell",   "wangen", "stetten", "hardt",
    });
    // The kind of club opens the name. 12 kinds and up to 1040 places leave thousands of distinct
    // names even without the optional parts; shorter lists would make Vereinsname draw again more
    // often.
    n.vereinsarten = Liste({
        "SV",
        "SG",
        "SSV",
        "KKS",
        "PSV",
        "SGi",
        "Schützengilde",
        "Schützenverein",
        "Schützengesellschaft",
        "Schützenbund",
        "Sportschützen",
        "Schützenzunft",
    });
    // About a third of the club names get one of these, between the kind and the place.
    n.vereinsbeinamen = Liste({
        "Tell",
        "Hubertus",
        "Diana",
        "Edelweiß",
        "Frohsinn",
        "Einigkeit",
        "Eichenlaub",
        "Adler",
        "Falke",
        "Grünweiß",
        "Blau-Weiß",
        "Hochwacht",
    });
    // The house number, 1 to 48, is added after a blank, as in "Am Bächle 7", so the entries hold
    // the street alone.
    n.strassen = Liste({
        "Lindenstraße",
        "Hauptstraße",
        "Am Schießstand",
        "Mühlweg",
        "Schützenstraße",
        "Kirchgasse",
        "Bahnhofstraße",
        "Gartenstraße",
        "Am Bächle",
        "Römerweg",
    });
    return n;
}

} // namespace zsf
