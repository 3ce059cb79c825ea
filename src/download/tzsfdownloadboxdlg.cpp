#include "download/tzsfdownloadboxdlg.h"

#include "storage/cp1252.h"
#include "storage/dateistrom.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/schreibsperre.h"
#include "storage/sichere_datei.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// A server that keeps redirecting to documents of other names is given up after this many.
constexpr int kHoechstensKopfanfragen = 10;

} // namespace

TZsfDownloadBoxDlg::TZsfDownloadBoxDlg(Programmzustand& z)
    : Caption("Download der Daten des Wettkampfleiters"), Label1{"0%"}, Button1{"&Abbrechen"},
      HttpCli1(z.plattform.http), z_(z) {
    HttpCli1.Agent = "Mozilla/3.0 (compatible)";
    HttpCli1.Accept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
}

TZsfDownloadBoxDlg::~TZsfDownloadBoxDlg() {
    if (!Geschlossen())
        HttpCli1.Abort();
    HttpCli1.Ereignisse = nullptr;
    HttpCli1.RcvdStream = nullptr;
}

std::filesystem::path TZsfDownloadBoxDlg::Temporaerpfad() const {
    return z_.zsfl_intdat.arbeitsverzeichnis / "tempdat.rid";
}

void TZsfDownloadBoxDlg::FormShow() {
    const std::string url = FeldLesen(z_.stammdaten.url);
    try {
        Label2.Caption = url;
        Anzeigen();
        StromFreigeben();
        sperre_ = Schreibsperre::Holen(z_.zsfl_intdat.arbeitsverzeichnis);
        if (!sperre_)
            throw std::runtime_error(Sperrgrund());
        // The file is made anew: what stands at its name, a link above all, is not written
        // through; a folder there is not the download's to remove.
        std::error_code ec;
        if (std::filesystem::symlink_status(Temporaerpfad(), ec).type() !=
            std::filesystem::file_type::directory)
            std::filesystem::remove(Temporaerpfad(), ec);
        std::FILE* datei = NeueDateiAnlegen(Temporaerpfad());
        if (datei == nullptr) // nothing made that a failure would have to remove
            throw std::runtime_error("tempdat.rid nicht beschreibbar");
        strom_ = std::make_unique<Dateistrom>(datei);
        HttpCli1.URL = url;
        HttpCli1.RcvdStream = strom_.get();
        HttpCli1.Ruhezeitlimit = ruhezeitlimit;
        HttpCli1.Ereignisse = this;
        if (!AdresseGefunden(url))
            throw HttpFehler(Cp1252("die Adresse nennt keine Datei, oder der Server liefert eine "
                                    "Datei anderen Namens"));
        HttpCli1.GetASync();
    } catch (const std::exception& e) {
        // Cancelling meanwhile aborts the request; the cancel has already closed the dialog.
        if (!Geschlossen())
            FehlerMelden(url, e.what());
    }
}

// HEAD requests until the answering document carries the name the address ends with. An
// address that ends with "/" names no document and never matches.
bool TZsfDownloadBoxDlg::AdresseGefunden(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    for (int i = 0; i < kHoechstensKopfanfragen && !Geschlossen(); ++i) {
        HttpCli1.Head();
        if (!name.empty() && HttpCli1.DocName() == name)
            return !Geschlossen();
    }
    return false;
}

void TZsfDownloadBoxDlg::FehlerMelden(const std::string& url, const std::string& grund) {
    z_.plattform.meldungen.Zeigen(Sprintf("Download\n%s\nfehlgeschlagen!\nBesteht Verbindung zum "
                                          "Internet ?\nStimmt die URL-Adresse ?",
                                          url.c_str()),
                                  "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok, grund);
    ergebnis = kDownloadAbgebrochen;
    // What had arrived is of no use (unlike after cancelling, where it stays).
    if (strom_) {
        StromFreigeben();
        TemporaereDateiLoeschen();
    }
    Schliessen();
}

// Stops a transfer that has outgrown any results file and forgets what had arrived.
bool TZsfDownloadBoxDlg::ZuGross(long long bytes) {
    if (bytes <= hoechstlaenge)
        return false;
    HttpCli1.Abort();
    FehlerMelden(HttpCli1.URL, Cp1252("die Datei ist größer als jede Ergebnisdatei"));
    return true;
}

void TZsfDownloadBoxDlg::DocBegin() {
    const long long laenge = HttpCli1.ContentLength();
    if (ZuGross(laenge))
        return;
    ProgressBar1.Max = laenge > 0 ? laenge : 1;
    Anzeigen();
}

void TZsfDownloadBoxDlg::DocData() {
    const long long empfangen = HttpCli1.RcvdCount();
    if (ZuGross(empfangen))
        return;
    const long long laenge = HttpCli1.ContentLength();
    ProgressBar1.Position = empfangen;
    // Without an announced length there is no percentage to show.
    Label1.Caption = laenge > 0 ? Sprintf("%lld%%", empfangen * 100 / laenge + 1) : "";
    Anzeigen();
}

void TZsfDownloadBoxDlg::DocEnd() {
    if (Geschlossen())
        return;
    ergebnis = kDownloadEingelesen;
    ProgressBar1.Position = ProgressBar1.Min;
    const bool geschrieben = StromFreigeben();
    Label1.Caption = "0%";

    const long long laenge = HttpCli1.ContentLength();
    const bool abgeschnitten =
        (laenge > 0 && HttpCli1.RcvdCount() < laenge) || HttpCli1.Abgerissen() || !geschrieben;
    if (abgeschnitten) {
        ergebnis = kDownloadFehlerhaft;
        fehlergrund = Cp1252("die Übertragung brach vor dem Ende der Datei ab");
    } else if (!ErgebnisdateiEinlesen(z_, Temporaerpfad(), &fehlergrund)) {
        ergebnis = kDownloadFehlerhaft;
    }
    TemporaereDateiLoeschen();
    Schliessen();
}

void TZsfDownloadBoxDlg::RequestFailed() {
    if (!Geschlossen())
        FehlerMelden(HttpCli1.URL, HttpCli1.Fehlergrund);
}

void TZsfDownloadBoxDlg::Button1Click() {
    if (Geschlossen())
        return;
    HttpCli1.Abort();
    ProgressBar1.Position = ProgressBar1.Min;
    StromFreigeben(); // "tempdat.rid" stays until the next download empties it
    ergebnis = kDownloadAbgebrochen;
    Schliessen();
}

bool TZsfDownloadBoxDlg::StromFreigeben() {
    if (!strom_)
        return true;
    const bool ok = strom_->Schliessen();
    HttpCli1.RcvdStream = nullptr;
    strom_.reset();
    return ok;
}

void TZsfDownloadBoxDlg::TemporaereDateiLoeschen() {
    std::error_code ec;
    std::filesystem::remove(Temporaerpfad(), ec);
}

void TZsfDownloadBoxDlg::Schliessen() {
    geschlossen_ = true;
    Anzeigen();
}

void TZsfDownloadBoxDlg::Anzeigen() {
    if (Geaendert)
        Geaendert();
}

} // namespace zsf
