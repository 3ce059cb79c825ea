/*
 * Makes the file names and the HTML with which other sites can show a page in a frame.
 * EinbettbareSeite builds the page inside the frame, EinbettenAusschnitt the code that a full page
 * offers for it.
 */
#include "export/webseite_einbetten.h"

#include "export/html.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"

namespace zsf {

std::string EinbettenKlassendatei(int klasse) {
    return Sprintf("einbetten-klasse-%d.html", klasse);
}

std::string EinbettenVereinsdatei(long long vrnr) {
    return Sprintf("einbetten-verein-%lld.html", vrnr);
}

// Title and data date are escaped in the body, while `inhalt` and `seite` go in as they are and
// must be finished HTML. The link aims at "_top" so that the full page replaces the whole window
// instead of loading inside the frame.
std::string EinbettbareSeite(const std::string& titel, const std::string& datenstand,
                             const std::string& wurzel, const std::string& inhalt,
                             const std::string& seite) {
    return HtmlKopf(titel, titel + ", " + datenstand, wurzel) +
           "</head>\n<body class=\"eingebettet\">\n<main>\n<h1>" + HtmlText(titel) + "</h1>\n" +
           inhalt + "<p class=\"stand\"><a href=\"" + seite + "\" target=\"_top\">" +
           HtmlText(datenstand) + "</a></p>\n</main>\n</body>\n</html>\n";
}

std::string EinbettenAusschnitt(const std::string& ordner, const std::string& datei,
                                const std::string& titel) {
    // Written in Windows-1252 and escaped twice: as code of the frame, and as the field's text.
    const auto rahmen = "<iframe src=\"" + ordner + datei + "\" title=\"" +
                        Cp1252(HtmlText(titel)) +
                        "\" width=\"100%\" height=\"600\" loading=\"lazy\"></iframe>";
    // A title "A & B" stands as "A &amp; B" in the frame's code and as "A &amp;amp; B" here, so
    // the field shows the code ready to paste. The fixed id allows one such block per page.
    return "<details class=\"einbetten\"><summary>Auf einer anderen Seite einbetten</summary>\n"
           "<p><label for=\"einbetten\">HTML zum Kopieren (die Adresse beginnt im Ordner der "
           "Webseite):</label></p>\n<textarea id=\"einbetten\" readonly=\"readonly\" "
           "rows=\"3\">" +
           HtmlText(rahmen) + "</textarea>\n<p>" + HtmlVerweis(datei, "Die Seite zum Einbetten") +
           "</p>\n</details>\n";
}

} // namespace zsf
