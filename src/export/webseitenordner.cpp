#include "export/webseitenordner.h"

#include "export/csv_export.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"
#include "storage/pruefsumme.h"
#include "storage/sichere_datei.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace zsf {
namespace fs = std::filesystem;
namespace {

// First line of the list file, compared byte for byte by Vorbereiten. If this text changes,
// folders exported with the old text are refused as foreign.
constexpr const char* kListenkopf = "# Zsfergebnisse: Dateien der exportierten Webseite";

// Only names an export makes: a list changed by hand never reaches outside the folder.
bool IstSeitenname(const std::string& name) {
    static const std::regex kName(
        R"(stil\.css|robots\.txt|suche(-index)?\.js|(index|neu|suche|d[0-9]{1,3}/[a-z0-9-]{1,40}|schuetzen/[0-9-]{3,41})\.html|)"
        R"(d[0-9]{1,3}/termine-[a-z0-9-]{1,60}\.ics|d[0-9]{1,3}/(neu\.atom|daten\.json))");
    return std::regex_match(name, kName);
}

// symlink_status looks at the link itself, so a link whose target is gone still counts as present.
bool Vorhanden(const fs::path& pfad) {
    std::error_code ec;
    return fs::symlink_status(pfad, ec).type() != fs::file_type::not_found && !ec;
}

// A folder of its own, not a link that could lead out of the target.
bool EchterOrdner(const fs::path& pfad) {
    std::error_code ec;
    return fs::symlink_status(pfad, ec).type() == fs::file_type::directory;
}

bool RegulaereDatei(const fs::path& pfad) {
    std::error_code ec;
    return fs::symlink_status(pfad, ec).type() == fs::file_type::regular;
}

// Whether the regular file at `pfad` holds exactly `inhalt`.
bool GleicherInhalt(const fs::path& pfad, const std::string& inhalt) {
    std::error_code ec;
    if (!RegulaereDatei(pfad) || fs::file_size(pfad, ec) != inhalt.size() || ec)
        return false;
    std::ifstream ein(pfad, std::ios::binary);
    std::string vorhanden(inhalt.size(), '\0');
    return ein.read(vorhanden.data(), static_cast<std::streamsize>(vorhanden.size())) &&
           vorhanden == inhalt;
}

// What the folders of a site hold, each folder read once: a site has many files in few folders.
class Ordnerbestand {
public:
    // What stands at `ordner` (a link is no folder); not_found when nothing.
    fs::file_type Art(const fs::path& ordner) { return Lesen(ordner).art; }
    // What stands at `pfad` in its folder, not_found when nothing or no folder is there.
    fs::file_type Eintrag(const fs::path& pfad) {
        const auto& ordner = Lesen(pfad.parent_path());
        const auto eintrag = ordner.eintraege.find(pfad.filename().native());
        return eintrag == ordner.eintraege.end() ? fs::file_type::not_found : eintrag->second;
    }

private:
    struct Ordner {
        fs::file_type art = fs::file_type::not_found;
        std::unordered_map<fs::path::string_type, fs::file_type> eintraege;
    };
    const Ordner& Lesen(const fs::path& pfad) {
        auto [ordner, neu] = ordner_.try_emplace(pfad);
        if (!neu)
            return ordner->second;
        std::error_code ec;
        const auto art = fs::symlink_status(pfad, ec).type();
        ordner->second.art = ec ? fs::file_type::not_found : art;
        if (ordner->second.art == fs::file_type::directory)
            for (const auto& eintrag : fs::directory_iterator(pfad, ec))
                ordner->second.eintraege.emplace(eintrag.path().filename().native(),
                                                 eintrag.symlink_status(ec).type());
        return ordner->second;
    }
    std::map<fs::path, Ordner> ordner_;
};

std::string Fremd(const fs::path& pfad) {
    return Cp1252("Die Datei ") + PfadText(pfad) +
           Cp1252(" stammt nicht von einem früheren Export der Webseite; es wurde nichts "
                  "geschrieben.");
}

} // namespace

bool Webseitenordner::Vorbereiten(const std::vector<std::string>& dateien, std::string& fehler) {
    std::error_code ec;
    const auto art = fs::status(ziel_, ec).type();
    if (art != fs::file_type::not_found && art != fs::file_type::directory) {
        fehler = Cp1252("Das Ziel ") + PfadText(ziel_) + Cp1252(" ist kein Ordner.");
        return false;
    }
    if (art == fs::file_type::not_found && (!fs::create_directories(ziel_, ec) || ec)) {
        fehler = Cp1252("Der Ordner ") + PfadText(ziel_) + Cp1252(" lässt sich nicht anlegen.");
        return false;
    }
    const auto liste = ziel_ / kWebseitenliste;
    if (Vorhanden(liste)) {
        std::ifstream ein(liste, std::ios::binary);
        std::string zeile;
        if (!std::getline(ein, zeile) || zeile != kListenkopf) {
            fehler = Fremd(liste);
            return false;
        }
        while (std::getline(ein, zeile))
            if (IstSeitenname(zeile))
                bisherige_.push_back(zeile);
    }
    bisherigeMenge_.insert(bisherige_.begin(), bisherige_.end());
    Ordnerbestand bestand;
    for (const auto& datei : dateien) {
        const auto pfad = ziel_ / datei;
        const auto ordner = pfad.parent_path();
        if (const auto art = bestand.Art(ordner);
            ordner != ziel_ && art != fs::file_type::not_found && art != fs::file_type::directory) {
            fehler = Fremd(ordner);
            return false;
        }
        // A link where a page of ours stood is not ours either: writing would follow it.
        if (const auto art = bestand.Eintrag(pfad);
            art != fs::file_type::not_found &&
            (bisherigeMenge_.count(datei) == 0 || art != fs::file_type::regular)) {
            fehler = Fremd(pfad);
            return false;
        }
    }
    // Listed before the first page is written, so that an export cut short still knows its files.
    auto alle = bisherige_;
    std::unordered_set<std::string> gelistet = bisherigeMenge_;
    for (const auto& datei : dateien)
        if (gelistet.insert(datei).second)
            alle.push_back(datei);
    // What exports killed in the middle left beside those files and the list.
    std::vector<fs::path> ziele = {liste};
    for (const auto& datei : alle) {
        const auto ordner = (ziel_ / datei).parent_path();
        if (ordner == ziel_ || bestand.Art(ordner) == fs::file_type::directory)
            ziele.push_back(ziel_ / datei);
    }
    VerwaisteEntfernen(ziele, kNeuEndung);
    if (!ListeSchreiben(alle)) {
        fehler =
            Cp1252("In den Ordner ") + PfadText(ziel_) + Cp1252(" lässt sich nicht schreiben.");
        return false;
    }
    neue_ = dateien;
    return true;
}

bool Webseitenordner::Schreiben(const std::string& datei, const std::string& inhalt,
                                std::string& fehler) {
    const auto pfad = ziel_ / datei;
    const Seitensumme summe{inhalt.size(), PruefsummeVon(inhalt)};
    {
        const std::lock_guard sperre(summenSperre_);
        summen_[datei] = summe;
    }
    if (bisherigeMenge_.count(datei) != 0 && GleicherInhalt(pfad, inhalt)) {
        if (datei.ends_with(".html"))
            ++unveraendert_;
        return true;
    }
    const auto schreiben = [&](std::FILE* f) {
        return AllesSchreiben(f, inhalt.data(), inhalt.size());
    };
    // A file no earlier export wrote is written in place: nothing stood there to keep whole, and
    // one that an export killed in the middle left half is on the list, so the next export
    // compares it and writes it anew.
    const bool neu = bisherigeMenge_.count(datei) == 0;
    if (!OrdnerBereit(pfad.parent_path()) ||
        !DateiSicherSchreiben(pfad, schreiben, neu ? Schreibart::Neu : Schreibart::ImOrdner)) {
        fehler = NichtSchreibbarText(pfad);
        return false;
    }
    return true;
}

bool Webseitenordner::OrdnerBereit(const fs::path& ordner) {
    const std::lock_guard sperre(ordnerSperre_);
    if (bereiteOrdner_.count(ordner) != 0)
        return true;
    std::error_code ec;
    fs::create_directories(ordner, ec);
    if (ec || !EchterOrdner(ordner))
        return false;
    bereiteOrdner_.insert(ordner);
    return true;
}

std::optional<std::string> Webseitenordner::Bisheriges(const std::string& datei) const {
    constexpr std::uintmax_t kHoechstens = 16 << 20;
    const auto pfad = ziel_ / datei;
    std::error_code ec;
    if (bisherigeMenge_.count(datei) == 0 || !EchterOrdner(pfad.parent_path()) ||
        !RegulaereDatei(pfad) || fs::file_size(pfad, ec) > kHoechstens || ec)
        return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (!ein.good() && !ein.eof())
        return std::nullopt;
    return inhalt;
}

bool Webseitenordner::Abschliessen(std::string& fehler, const std::string& stand) {
    std::set<fs::path> geleerte;
    const std::unordered_set<std::string> neue(neue_.begin(), neue_.end());
    for (const auto& datei : bisherige_) {
        if (neue.count(datei) != 0)
            continue;
        const auto pfad = ziel_ / datei;
        if (!EchterOrdner(pfad.parent_path()))
            continue;
        std::error_code ec;
        if (RegulaereDatei(pfad) && fs::remove(pfad, ec))
            geleerte.insert(pfad.parent_path());
    }
    // A discipline folder that held only pages of the earlier export goes with them.
    for (const auto& ordner : geleerte) {
        std::error_code ec;
        if (ordner != ziel_ && fs::is_empty(ordner, ec) && !ec)
            fs::remove(ordner, ec);
    }
    if (!ListeSchreiben(neue_, stand)) {
        fehler = NichtSchreibbarText(ziel_ / kWebseitenliste);
        return false;
    }
    return true;
}

bool Webseitenordner::ListeSchreiben(const std::vector<std::string>& dateien,
                                     const std::string& stand) {
    std::string text = std::string(kListenkopf) + "\n";
    for (const auto& datei : dateien)
        text += datei + "\n";
    text += stand;
    return DateiSicherSchreiben(ziel_ / kWebseitenliste, [&](std::FILE* f) {
        return AllesSchreiben(f, text.data(), text.size());
    });
}

} // namespace zsf
