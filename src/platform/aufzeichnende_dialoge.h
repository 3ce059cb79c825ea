#pragma once

#include "platform/fensterdialoge.h"
#include "platform/skript_httpklient.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zsf {

// The dialogs of the tests: each showing runs the dialog's handlers with what the test queued
// as the user's doings, and records what the dialog showed.
class AufzeichnendeDialoge : public Fensterdialoge {
public:
    explicit AufzeichnendeDialoge(SkriptHttpKlient& http) : http_(http) {}

    // The next address dialogs: the text entered before "&OK", or nothing for "&Abbrechen".
    std::deque<std::optional<std::string>> adressen;
    // The next font-size dialogs: the entry clicked, or nothing for the title-bar button.
    std::deque<std::optional<int>> schriftwahlen;
    // The next download dialog is cancelled after this many events of its transfer.
    std::optional<int> downloadAbbrechenNach;

    struct Fortschritt {
        long long max;
        long long position;
        std::string prozent;
        bool operator==(const Fortschritt&) const = default;
    };
    // The progress bar and percentage label of the download dialog at every change.
    std::vector<Fortschritt> fortschritt;
    // True when a download dialog stayed open with nothing more to come, and was closed by its
    // title-bar button.
    bool downloadOffenGeblieben = false;
    std::vector<std::string> gezeigteAdressen; // EditUrl on showing
    std::vector<int> gezeigteSchriftwahlen;    // ListBox1.ItemIndex on showing
    std::vector<std::string> infotexte;        // Memo1 on showing

    void DownloadZeigen(TZsfDownloadBoxDlg& dlg) override;
    void EinstellungenZeigen(TZsfErgEinstellungenDlg& dlg) override;
    void SchriftZeigen(TZsfErgEinstSchriftDlg& dlg) override;
    void InfoZeigen(TZsfErgInfoDlg& dlg) override;

private:
    SkriptHttpKlient& http_;
};

} // namespace zsf
