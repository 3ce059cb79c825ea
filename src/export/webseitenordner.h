#pragma once

#include "export/webseitenstand.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace zsf {

// The list of the files an export wrote, kept in the target folder: a re-export deletes only
// what is on it and never touches anything else.
inline constexpr const char* kWebseitenliste = ".zsf-webseite";

// The target folder of a site, which may hold an earlier export and files of others. Names are
// relative paths made of numbers and fixed words ("d0/tabelle.html"); nothing outside the folder
// is written or deleted. Messages are German, Windows-1252.
class Webseitenordner {
public:
    explicit Webseitenordner(std::filesystem::path ziel) : ziel_(std::move(ziel)) {}

    // Makes the folder ready for `dateien`, creating it when missing. False with a message, and
    // nothing written, when the target is no folder, cannot be created or written, or a file of
    // another program stands where a page should go.
    bool Vorbereiten(const std::vector<std::string>& dateien, std::string& fehler);

    // Writes one page; a page of the earlier export is replaced whole or left untouched, and one
    // whose content is the same stays as it is, file date and all, so that an upload copies only
    // what changed.
    // May be called from several threads at once.
    bool Schreiben(const std::string& datei, const std::string& inhalt, std::string& fehler);

    // Once the folder is ready: what the earlier export wrote as `datei`, nothing when it wrote
    // no such file or it is gone, no regular file or larger than a file of the site grows.
    std::optional<std::string> Bisheriges(const std::string& datei) const;

    // How many pages (no calendars) Schreiben found unchanged.
    int UnveraenderteSeiten() const { return unveraendert_; }
    // The size and checksum of everything Schreiben wrote or found as it would have.
    const Seitensummen& Summen() const { return summen_; }

    // Once every page is written: deletes the files of the earlier export that this one did not
    // write again and keeps the list of this export's files, followed by `stand` (lines that
    // begin with '#').
    bool Abschliessen(std::string& fehler, const std::string& stand = {});

private:
    bool ListeSchreiben(const std::vector<std::string>& dateien, const std::string& stand = {});
    // Creates the folder of a page once, and makes sure it is a folder and no link.
    bool OrdnerBereit(const std::filesystem::path& ordner);

    std::filesystem::path ziel_;
    std::vector<std::string> bisherige_;
    std::unordered_set<std::string> bisherigeMenge_;
    std::vector<std::string> neue_;
    std::atomic<int> unveraendert_ = 0;
    std::mutex summenSperre_;
    Seitensummen summen_;
    std::mutex ordnerSperre_;
    std::set<std::filesystem::path> bereiteOrdner_;
};

} // namespace zsf
