#pragma once

#include <string>

namespace zsf {

// The pages that other sites show in a frame, beside the full page in a discipline's folder.
std::string EinbettenKlassendatei(int klasse); // the class's position in the class selector
std::string EinbettenVereinsdatei(long long vrnr);

// A page for a frame: the title and `inhalt` (HTML) with the site's style sheet from `wurzel`,
// and the data date leading to the full page `seite` (beside it); no header, switcher,
// breadcrumb or search. Texts in Windows-1252.
std::string EinbettbareSeite(const std::string& titel, const std::string& datenstand,
                             const std::string& wurzel, const std::string& inhalt,
                             const std::string& seite);

// What a full page in the folder `ordner` ("d0/") offers to copy into another site: the frame of
// the page `datei` beside it, named `titel` (Windows-1252), in a field to copy from, and a link
// to that page, under a summary that opens them. The frame's address is relative to the site's
// folder: the site's own address goes before it.
std::string EinbettenAusschnitt(const std::string& ordner, const std::string& datei,
                                const std::string& titel);

} // namespace zsf
