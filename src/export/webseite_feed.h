#pragma once

#include <optional>
#include <string>

namespace zsf {

struct Vergleich;

// The feed of a discipline's folder: what each import brought.
inline constexpr const char* kFeeddatei = "neu.atom";
// The entries a feed keeps, the newest first.
inline constexpr std::size_t kFeedeintraege = 50;

// What a discipline's feed names. Texts in Windows-1252.
struct Feedangaben {
    int disznr = 0;
    std::string disziplin;   // the discipline's name
    std::string kopfzeile;   // district and season
    std::string autor;       // the district
    std::string kennung;     // the league and season, as the calendars have it
    std::string zeitstempel; // the data date as the calendars stamp it: "20261201T000000Z"
};

// The Atom feed (RFC 4287, UTF-8) of discipline `a`: an entry for the import that `v` compares,
// when it brought the discipline new or corrected results (a correction is named in the title
// and by the category "Korrektur") and that entry is not in `bisher`, the feed the earlier
// export wrote there; then the entries of `bisher`, kFeedeintraege in all. A `bisher` that is no
// feed this program wrote for the same discipline, league and season counts as none.
std::string FeedText(const Feedangaben& a, const Vergleich& v,
                     const std::optional<std::string>& bisher);

// The feed's link in the head of a page and the visible one, from a page beside it.
std::string FeedKopfverweis();
std::string FeedVerweis();

} // namespace zsf
