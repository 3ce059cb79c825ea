#pragma once

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace zsf {

struct Programmzustand;
enum class Befehlsausgang;
struct TForm1;
struct ComboBox;
struct RadioGroup;
struct ListView;
class Ergebnisliste;
class Hoehenpanel;
class Radiogruppe;
class Schuetzensuchfeld;
class Seitenleiste;
struct Suchtreffer;
struct Vergleich;

// The main window: shows the form model `Form1` of the program state and calls the core's
// handlers when the user acts, then shows the model again. Every widget carries the name of its
// control in the model as its object name.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(Programmzustand& z);

    // Imports a results file as "Öffnen" does after its file dialog (same boxes, same refusal of
    // bad files) and shows it.
    void DateiOeffnen(const std::filesystem::path& pfad);

    // Shows the whole form model in the widgets, and gives the input focus to the list that a
    // view asked it for.
    void Abgleichen();

    // How often the window looks whether another program has replaced the working database or
    // written the configuration; it then shows the new data as after "Öffnen".
    static constexpr int kArbeitsdatenPruefabstand = 1000; // milliseconds
    void ArbeitsdatenPruefen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // A results file dropped onto the window is opened; anything else is ignored.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void MenueAnlegen();
    // The menu "Auswertung" after the documented ones, and the search field in the corner of
    // the menu bar.
    void AuswertungAnlegen(const std::string& beschriftung);
    // The submenu "Exportieren" at the end of the menu "Datei".
    void ExportierenAnlegen(QMenu* datei, const std::string& beschriftung);
    // "Webseite...": the site of the season into a folder, with a cancellable progress dialog.
    void WebseiteExportierenAusfuehren();
    void SuchfeldFokussieren();
    // Opens the card of the hit in a window of its own, or says why there is none.
    void SchuetzenkarteOeffnen(const Suchtreffer& treffer);
    // Compares the working data with their base and shows the comparison in the one window
    // "Was ist neu?", opened or brought to the front.
    void WasIstNeuOeffnen();
    void WasIstNeuZeigen(Vergleich v);
    // The window "Rundenbericht" on the selected discipline, opened or brought to the front.
    void RundenberichtOeffnen();
    // Checks the results and shows the findings in the one window "Plausibilität", opened or
    // brought to the front.
    void PlausibilitaetOeffnen();
    // The window "Tabellenverlauf" on the class of the discipline (the first class when the name
    // is empty or unknown), opened or brought to the front.
    void TabellenverlaufOeffnen(int disznr, const std::string& klasse);
    // The lists of the class results tab offer the table course of the chosen class.
    void KlassenverlaufAnbieten();
    // Keys of the whole window: Ctrl+Tab and Ctrl+Shift+Tab switch tabs.
    void TastenAnlegen();
    // Tab walks each left panel from top to bottom, then into the tab's list(s).
    void TabfolgeSetzen();
    void FokusUebernehmen();
    // Places the window at its designed size, or within the screen where that does not fit.
    void Platzieren();
    QWidget* KopfleisteAnlegen();
    QWidget* MannschaftstabellenAnlegen();
    QWidget* MannschaftsergebnisseAnlegen();
    QWidget* EinzelergebnisseAnlegen();
    QWidget* KlassenergebnisseAnlegen();
    QWidget* VereinsergebnisseAnlegen();
    // The tab controls call their handlers.
    void ReiterVerbinden();
    void Verbinden(QComboBox* widget, ComboBox TForm1::*modell, void (*handler)(Programmzustand&));
    void Verbinden(Radiogruppe* widget, RadioGroup TForm1::*modell,
                   void (*handler)(Programmzustand&));
    // Runs a handler of the core and shows the model afterwards.
    void Behandeln(const std::function<void()>& handler);
    // After an import that was not cancelled: tab 0 and the new data, as after a fresh start.
    void NachDemEinlesen(Befehlsausgang ausgang);

    Programmzustand& z_;
    bool gezeigt_ = false;

    QComboBox* comboBoxDisz_ = nullptr;
    QLabel* labelWettkampfleiter_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QLabel* statusPanel0_ = nullptr;
    QLabel* statusPanel1_ = nullptr;

    QAction *datenbankffnen1_ = nullptr, *downloadF21_ = nullptr, *datenspeichernunter1_ = nullptr,
            *programmbeenden1_ = nullptr, *druckenF61_ = nullptr, *zwischenspeicherF41_ = nullptr,
            *schrift1_ = nullptr, *url1_ = nullptr, *info1_ = nullptr;
    Schuetzensuchfeld* schuetzensuche_ = nullptr;
    std::vector<QAction*> auswertungMitDaten_; // items of "Auswertung" that need a season
    QAction* webseiteExportieren_ = nullptr;
    QAction* tabelleExportieren_ = nullptr;

    Radiogruppe* radioGroup1_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* comboBoxSortart_ = nullptr;
    Ergebnisliste* listViewMschTabelle_ = nullptr;

    Radiogruppe* radioGroupMschErgSortart_ = nullptr;
    QLabel *label4_ = nullptr, *label10_ = nullptr, *labelTermin_ = nullptr;
    QComboBox *comboBoxDurchgangnr_ = nullptr, *comboBoxMklRingErg_ = nullptr;
    Ergebnisliste* listViewSAMschErg_ = nullptr;

    Radiogruppe* radioGroup2_ = nullptr;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label5_ = nullptr, *label6_ = nullptr;
    QComboBox *comboBoxDgnr_ = nullptr, *comboBoxMklEErg_ = nullptr, *comboBoxMinErgAnz_ = nullptr;
    QLineEdit* editMinErgRinge_ = nullptr;
    Ergebnisliste* listViewEErg_ = nullptr;

    Radiogruppe* radioGroupKlergSortart_ = nullptr;
    QLabel *label9_ = nullptr, *label8_ = nullptr, *label12_ = nullptr;
    QComboBox *comboBoxDgnrKlerg_ = nullptr, *comboBoxMklKlerg_ = nullptr,
              *comboBoxMinErgAnzKl_ = nullptr;
    QGroupBox *groupBox4_ = nullptr, *groupBoxAgbGrenze_ = nullptr;
    Hoehenpanel* panel8_ = nullptr;
    Ergebnisliste *listViewMergKlerg_ = nullptr, *listViewEErgKleerg_ = nullptr;

    QLabel* label15_ = nullptr;
    QComboBox *comboBoxVrVereine_ = nullptr, *comboBoxVrEa_ = nullptr;
    Ergebnisliste* listViewVErg_ = nullptr;

    Seitenleiste* leisten_[4] = {}; // the left panels of tabs 0 to 3
    // The result lists with their models, for the focus the views ask for.
    std::vector<std::pair<Ergebnisliste*, ListView TForm1::*>> listen_;
};

} // namespace zsf
