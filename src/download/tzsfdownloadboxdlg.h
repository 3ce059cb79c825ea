#pragma once

#include "dialogs/dialogelemente.h"
#include "platform/httpklient.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace zsf {

class Dateistrom;
class Schreibsperre;

struct Programmzustand;

// Outcome of a download, read by the "Download" command once the dialog has closed.
inline constexpr std::int32_t kDownloadEingelesen = 0;
inline constexpr std::int32_t kDownloadFehlerhaft = -1; // arrived, but not a sound results file
inline constexpr std::int32_t kDownloadAbgebrochen = 2; // cancelled or failed
inline constexpr long long kHoechsteDownloadlaenge = 256LL << 20; // 256 MiB

// The download dialog: checks the address with HEAD requests, fetches the results file into
// "tempdat.rid" in the working directory and imports it. Shown modally for one download; the
// window (or the command line) runs the handlers and delivers the client's events.
class TZsfDownloadBoxDlg : private HttpEreignisse {
public:
    explicit TZsfDownloadBoxDlg(Programmzustand& z);
    ~TZsfDownloadBoxDlg() override;
    TZsfDownloadBoxDlg(const TZsfDownloadBoxDlg&) = delete;
    TZsfDownloadBoxDlg& operator=(const TZsfDownloadBoxDlg&) = delete;

    std::string Caption;
    Label Label2; // the download address
    ProgressBar ProgressBar1;
    Label Label1; // percentage
    Button Button1;
    HttpKlient& HttpCli1;

    std::int32_t ergebnis = kDownloadAbgebrochen;
    // Why a transferred file was refused (kDownloadFehlerhaft), for the box that says so.
    std::string fehlergrund;
    // A transfer that stalls this long fails.
    std::chrono::milliseconds ruhezeitlimit{std::chrono::seconds(30)};
    // A body announced or grown beyond this many bytes is no results file; the transfer stops.
    long long hoechstlaenge = kHoechsteDownloadlaenge;
    // Called whenever the controls changed or the dialog closed.
    std::function<void()> Geaendert;

    bool Geschlossen() const { return geschlossen_; }

    void FormShow();
    void Button1Click();
    // Closing by the title bar or the system menu acts as the cancel button.
    void FormClose() { Button1Click(); }

private:
    void DocBegin() override;
    void DocData() override;
    void DocEnd() override;
    void RequestFailed() override;

    std::filesystem::path Temporaerpfad() const;
    bool AdresseGefunden(const std::string& url);
    void FehlerMelden(const std::string& url, const std::string& grund);
    // True, with the transfer stopped and the error box shown, beyond `hoechstlaenge`.
    bool ZuGross(long long bytes);
    // Closes the temporary file; false when a write to it has failed.
    bool StromFreigeben();
    void TemporaereDateiLoeschen();
    void Schliessen();
    void Anzeigen();

    Programmzustand& z_;
    std::unique_ptr<Dateistrom> strom_;
    // The working directory's write lock, from the start of the transfer until the dialog ends:
    // "tempdat.rid" and the import belong to this download alone.
    std::unique_ptr<Schreibsperre> sperre_;
    bool geschlossen_ = false;
};

} // namespace zsf
