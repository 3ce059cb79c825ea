#include "app/cli/vergleichsbefehl.h"

#include "app/cli/steuerzeichen.h"
#include "auswertung/vergleich.h"
#include "auswertung/vergleich_text.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/intdat.h"
#include "storage/sichere_datei.h"
#include "storage/vergleichsbasis.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <ostream>

namespace zsf {
namespace {

// A results file's database, unpacked into the temporary directory while it is read.
class AusgepackteDatei {
public:
    AusgepackteDatei(const Kennung& kennung, const std::filesystem::path& datei, int nummer)
        : pfad_(std::filesystem::temp_directory_path() /
                ("zsf-vergleich-" + std::to_string(Prozessnummer()) + "-" + std::to_string(nummer) +
                 ".db")) {
        if (ErgebnisdateiAuspacken(kennung, datei, pfad_, wettkampfdaten_, grund_))
            db_.Oeffnen(pfad_, true);
    }
    ~AusgepackteDatei() {
        db_.Schliessen();
        std::error_code ec;
        std::filesystem::remove(pfad_, ec);
    }
    AusgepackteDatei(const AusgepackteDatei&) = delete;
    AusgepackteDatei& operator=(const AusgepackteDatei&) = delete;

    Datenbank& db() { return db_; }
    const std::string& grund() const { return grund_; }
    std::string gauname() const { return wettkampfdaten_.gauname(); }

private:
    std::filesystem::path pfad_;
    _wettkampfdaten wettkampfdaten_;
    std::string grund_;
    Datenbank db_;
};

int Zeigen(const Vergleich& v, const std::string& gauname, const Ausgabe& ausgabe) {
    if (!v.fehler.empty())
        return ausgabe.Fehler(v.fehler);
    auto text = VergleichText(v, gauname, !ausgabe.cp1252);
    // A terminal would take the data's control characters for its own commands.
    if (ausgabe.terminal)
        text = SteuerzeichenErsetzen(text, "\t\r\n");
    ausgabe.aus << text;
    ausgabe.aus.flush();
    return 0;
}

} // namespace

int VergleichBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (!aufruf.optionen.empty() || aufruf.argumente.size() == 1 || aufruf.argumente.size() > 2)
        return ausgabe.Fehler("Aufruf: zsf vergleich [ALT.zsf NEU.zsf]");
    if (aufruf.argumente.size() == 2) {
        AusgepackteDatei alt(Dateikennung(), aufruf.argumente[0], 1),
            neu(Dateikennung(), aufruf.argumente[1], 2);
        for (const auto* datei : {&alt, &neu})
            if (!datei->grund().empty())
                return ausgabe.Fehler(Cp1252(aufruf.argumente[datei == &alt ? 0 : 1] + ": ") +
                                      datei->grund());
        return Zeigen(DatenbankenVergleichen(alt.db(), neu.db()), neu.gauname(), ausgabe);
    }
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (!z.db.Offen())
        return ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    const auto basis = VergleichsbasisFinden(z.zsfl_intdat.dbpfad);
    if (!basis)
        return ausgabe.Fehler(Cp1252("Es gibt noch keine Vergleichsbasis: sie entsteht bei der "
                                     "nächsten Einlesung."));
    Datenbank alt;
    alt.Oeffnen(*basis, true);
    return Zeigen(DatenbankenVergleichen(alt, z.db), FeldLesen(z.stammdaten.gauname), ausgabe);
}

} // namespace zsf
