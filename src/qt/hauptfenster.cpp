/*
 * Builds the main window and keeps it in step with the form model in the program state, which
 * holds what the window shows. User actions write their value into the model, run a handler
 * through Behandeln and end in Abgleichen, which copies the model back into the widgets. Imports
 * from the menu, from dropped files and from the timer that watches the working data all meet in
 * NachDemEinlesen, which closes or renews the windows that depend on the data. The program state
 * is held by reference and has to outlive the window.
 */
#include "qt/hauptfenster.h"

#include "auswertung/plausibilitaet.h"
#include "clipboard/zwischenspeicher.h"
#include "dialogs/menuebefehle.h"
#include "download/downloadbefehl.h"
#include "print/drucken_befehl.h"
#include "qt/bindungen.h"
#include "qt/farbschema.h"
#include "qt/fehlerabfang.h"
#include "qt/hoehenpanel.h"
#include "qt/plausibilitaet_fenster.h"
#include "qt/qtext.h"
#include "qt/rundenbericht_fenster.h"
#include "qt/schuetzenkarte_fenster.h"
#include "qt/schuetzensuchfeld.h"
#include "qt/seitenleiste.h"
#include "qt/tabellenverlauf_fenster.h"
#include "qt/was_ist_neu_fenster.h"
#include "storage/dateibefehle.h"
#include "views/rahmen.h"
#include "views/zugriffstasten.h"
#include "zustand/arbeitsdatenabgleich.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace zsf {
namespace {

// The width given to the left panel of the first four tabs; the club tab has its controls in a
// strip above the list.
constexpr int kLinkeLeiste = 313;

// Creates an action owned by the menu or menu bar it is added to. The caption comes separately
// from the model because it already carries the access key chosen for its menu; an empty shortcut
// in the model sets none.
QAction* Menuepunkt(QWidget* menue, const MenuItem& modell, const char* name,
                    const std::string& beschriftung) {
    auto* aktion = new QAction(QText(beschriftung), menue);
    aktion->setObjectName(name);
    if (!modell.ShortCut.empty()) {
        aktion->setShortcut(QKeySequence(QString::fromStdString(modell.ShortCut)));
        aktion->setShortcutContext(Qt::WindowShortcut);
    }
    aktion->setStatusTip(QText(modell.Hint));
    aktion->setToolTip(QText(modell.Hint));
    menue->addAction(aktion);
    return aktion;
}

// A selector that is as wide as its longest entry.
QComboBox* Auswahlfeld(const char* name) {
    auto* auswahl = new QComboBox;
    auswahl->setObjectName(name);
    auswahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auswahl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return auswahl;
}

// A label above its selector, as the left panels stack them.
QComboBox* Auswahl(QVBoxLayout* spalte, QLabel*& beschriftung, const char* labelname,
                   const char* name) {
    // The label is handed out through the reference, because it has no caption until Abgleichen
    // gives it one.
    beschriftung = new QLabel;
    beschriftung->setObjectName(labelname);
    spalte->addWidget(beschriftung);
    auto* auswahl = Auswahlfeld(name);
    spalte->addWidget(auswahl);
    return auswahl;
}

Ergebnisliste* Liste(const char* name) {
    auto* liste = new Ergebnisliste;
    liste->setObjectName(name);
    return liste;
}

// A tab with the left panel of controls and the result area beside it.
QWidget* Reiter(Seitenleiste*& leiste, QWidget* rechts) {
    // Creates the panel and hands it out through the reference, so callers may fill its column
    // only after this call. The stretch of 1 gives the result area the width that is left over.
    auto* seite = new QWidget;
    auto* zeile = new QHBoxLayout(seite);
    leiste = new Seitenleiste(kLinkeLeiste);
    zeile->addWidget(leiste);
    zeile->addWidget(rechts, 1);
    return seite;
}

} // namespace

// The order matters: all widgets exist before the first Abgleichen, which touches them without a
// null check, and Platzieren comes after it because it respects the minimum size set there.
Hauptfenster::Hauptfenster(Programmzustand& z) : z_(z) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    MenueAnlegen();

    auto* mitte = new QWidget;
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(KopfleisteAnlegen());
    pageControl1_ = new QTabWidget;
    pageControl1_->setObjectName("PageControl1");
    // The tabs start without captions, which Abgleichen supplies. Their order is fixed by the
    // model: the tab index is used as ActivePageIndex without conversion, and 0 has to be the team
    // tables, which NachDemEinlesen selects.
    pageControl1_->addTab(MannschaftstabellenAnlegen(), QString());
    pageControl1_->addTab(MannschaftsergebnisseAnlegen(), QString());
    pageControl1_->addTab(EinzelergebnisseAnlegen(), QString());
    pageControl1_->addTab(KlassenergebnisseAnlegen(), QString());
    pageControl1_->addTab(VereinsergebnisseAnlegen(), QString());
    spalte->addWidget(pageControl1_, 1);
    setCentralWidget(mitte);

    statusPanel0_ = new QLabel;
    statusPanel0_->setObjectName("StatusPanel0");
    statusPanel0_->setFixedWidth(250);
    statusPanel1_ = new QLabel;
    statusPanel1_->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(statusPanel0_);
    statusBar()->addWidget(statusPanel1_, 1);

    // The activated signal comes from user choices only, unlike an index change made by the
    // program. The new index has to be in the model before the handler reads it.
    connect(comboBoxDisz_, &QComboBox::activated, this, [this](int index) {
        Behandeln([&] {
            z_.Form1.ComboBoxDisz.ItemIndex = index;
            ComboBoxDiszChange(z_);
        });
    });
    // This signal also fires when the program changes the tab, which is why Abgleichen blocks it.
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this](int index) {
        Behandeln([&] {
            z_.Form1.PageControl1.ActivePageIndex = index;
            PageControl1Change(z_);
        });
    });

    ReiterVerbinden();
    KlassenverlaufAnbieten();
    TastenAnlegen();
    setAcceptDrops(true);
    Abgleichen();
    TabfolgeSetzen();
    Platzieren();

    // The timer is a child of the window and ends with it.
    auto* waechter = new QTimer(this);
    connect(waechter, &QTimer::timeout, this, &Hauptfenster::ArbeitsdatenPruefen);
    waechter->start(kArbeitsdatenPruefabstand);
}

// Fits the model's size to the free screen area and centres the window with its frame. On a free
// area of 1024 x 768, a wanted 1200 x 800 becomes 1008 x 720, and with the frame it fills the area
// exactly.
void Hauptfenster::Platzieren() {
    // Room for the frame that the window manager draws around the window.
    const QSize rahmen(16, 48);
    QSize groesse(z_.Form1.Width, z_.Form1.Height);
    const QScreen* bildschirm = screen();
    // Without a screen there is nothing to fit to, so the wanted size is taken as it is.
    if (bildschirm == nullptr) {
        resize(groesse);
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    // The minimum is applied last and wins where the screen is smaller than it.
    groesse = groesse.boundedTo(frei.size() - rahmen).expandedTo(minimumSize());
    resize(groesse);
    QRect lage(QPoint(), groesse + rahmen);
    lage.moveCenter(frei.center());
    // A window wider or higher than the screen would be centred past the upper left edge; this
    // holds that corner, and with it the title bar, in view.
    lage.moveTopLeft(QPoint(std::max(lage.left(), frei.left()), std::max(lage.top(), frei.top())));
    move(lage.topLeft());
}

// The way by which the window's commands run. Abgleichen follows even when the handler failed with
// a reported error, because it may have changed part of the model before that.
void Hauptfenster::Behandeln(const std::function<void()>& handler) {
    FehlerAbfangen(z_.plattform.meldungen, handler);
    Abgleichen();
}

// Follows up an import according to its outcome. A cancelled one leaves tab and windows alone, a
// failed one still returns to the first tab and shows the discipline again, and only a successful
// one closes or renews the dependent windows. It is called inside Behandeln, which reports its
// errors and shows what DisziplinAnzeigen changed.
void Hauptfenster::NachDemEinlesen(Befehlsausgang ausgang) {
    // Read anew after every import that ran, whatever came of it; that costs one read.
    schuetzensuche_->VerzeichnisVerwerfen();
    if (ausgang == Befehlsausgang::Abgebrochen)
        return;
    // A card, a round report or a table course shows the data it was made of, which are gone now.
    if (ausgang == Befehlsausgang::Erfolg) {
        // The search returns a list of its own, so closing windows does not disturb the loop.
        for (auto* karte : findChildren<SchuetzenkarteFenster*>(Qt::FindDirectChildrenOnly))
            karte->close();
        for (auto* bericht : findChildren<RundenberichtFenster*>(Qt::FindDirectChildrenOnly))
            bericht->close();
        for (auto* verlauf : findChildren<TabellenverlaufFenster*>(Qt::FindDirectChildrenOnly))
            verlauf->close();
    }
    z_.Form1.PageControl1.ActivePageIndex = 0;
    // Moves the tab widget to the first page before the discipline is shown; its signal is blocked
    // meanwhile, so no tab handler runs.
    Abgleichen();
    DisziplinAnzeigen(z_, z_.stammdaten.disznr);
    if (ausgang != Befehlsausgang::Erfolg)
        return;
    // An open check shows the findings of the new data.
    if (auto* pruefung = findChild<PlausibilitaetFenster*>(QString(), Qt::FindDirectChildrenOnly))
        pruefung->Zeigen(PlausibilitaetPruefen(z_.db));
    // What the new data bring. The window opens by itself only when they bring something: one
    // after every import would be in the way. One that is open shows the new comparison.
    auto v = MitVergleichsbasisVergleichen(z_.db, z_.zsfl_intdat.dbpfad);
    // A comparison that failed or found nothing opens no window, but it does reach one that is
    // already open.
    if ((v.fehler.empty() && !v.aenderungen.empty()) ||
        findChild<WasIstNeuFenster*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        WasIstNeuZeigen(std::move(v));
}

// Not while a box or dialog is open: it belongs to a command that has not ended yet.
void Hauptfenster::ArbeitsdatenPruefen() {
    // The modal check comes first and skips the look at the data; the next tick of the timer tries
    // again. Behandeln is entered only when the data were replaced, so an idle tick does not
    // refresh the window.
    if (QApplication::activeModalWidget() != nullptr || !ArbeitsdatenErsetzt(z_))
        return;
    Behandeln([&] {
        // If the reload returns false, the follow-up of an import is left out.
        if (ArbeitsdatenNeuLaden(z_))
            NachDemEinlesen(Befehlsausgang::Erfolg);
    });
}

// Opens a results file by its path, with the same follow-up as the menu command.
void Hauptfenster::DateiOeffnen(const std::filesystem::path& pfad) {
    Behandeln([&] { NachDemEinlesen(ErgebnisdateiOeffnen(z_, pfad)); });
}

namespace {

// The one results file being dragged, or nothing.
std::optional<std::filesystem::path> GezogeneErgebnisdatei(const QMimeData* daten) {
    // The null test and the count come before front(), which needs at least one element. Two files
    // dragged together are refused, as is an address that is not a local file.
    if (daten == nullptr || daten->urls().size() != 1 || !daten->urls().front().isLocalFile())
        return std::nullopt;
    const QString datei = daten->urls().front().toLocalFile();
    if (!datei.endsWith(".zsf", Qt::CaseInsensitive))
        return std::nullopt;
    // Built from UTF-16, so that umlauts in the name do not depend on the narrow encoding of the
    // system.
    return std::filesystem::path(datei.toStdU16String());
}

} // namespace

// Without acceptance here Qt delivers no drop, so the pointer already tells whether the file fits.
void Hauptfenster::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (GezogeneErgebnisdatei(ereignis->mimeData()))
        ereignis->acceptProposedAction();
}

void Hauptfenster::dropEvent(QDropEvent* ereignis) {
    const auto pfad = GezogeneErgebnisdatei(ereignis->mimeData());
    if (!pfad)
        return;
    ereignis->acceptProposedAction();
    // After the drop has ended, so that the source is not kept waiting for the boxes.
    QTimer::singleShot(0, this, [this, datei = *pfad] { DateiOeffnen(datei); });
}

void Hauptfenster::MenueAnlegen() {
    const auto& f = z_.Form1;
    // The captions of one menu are passed together, so that their access keys can be matched to
    // each other. The result is read by position: oben[4] is the settings menu and oben[6] the
    // evaluation menu, so an entry inserted in the list shifts the indexes used below.
    const auto oben = MitZugriffstasten({f.Date1.Caption, f.OhneBeschriftung.Caption,
                                         f.DruckenF61.Caption, f.ZwischenspeicherF41.Caption,
                                         f.Einstellungen1.Caption, f.Info1.Caption, "Auswertung"});
    const auto dateimenue = MitZugriffstasten({f.Datenbankffnen1.Caption, f.DownloadF21.Caption,
                                               f.Datenspeichernunter1.Caption,
                                               f.Programmbeenden1.Caption, "Exportieren"});
    const auto einstellungsmenue = MitZugriffstasten({f.Schrift1.Caption, f.URL1.Caption});

    auto* leiste = menuBar();
    auto* datei = leiste->addMenu(QText(oben[0]));
    datei->setObjectName("Date1");
    datenbankffnen1_ = Menuepunkt(datei, f.Datenbankffnen1, "Datenbankffnen1", dateimenue[0]);
    downloadF21_ = Menuepunkt(datei, f.DownloadF21, "DownloadF21", dateimenue[1]);
    datenspeichernunter1_ =
        Menuepunkt(datei, f.Datenspeichernunter1, "Datenspeichernunter1", dateimenue[2]);
    datei->addSeparator();
    programmbeenden1_ = Menuepunkt(datei, f.Programmbeenden1, "Programmbeenden1", dateimenue[3]);
    ExportierenAnlegen(datei, dateimenue[4]);
    Menuepunkt(leiste, f.OhneBeschriftung, "OhneBeschriftung", oben[1]);
    druckenF61_ = Menuepunkt(leiste, f.DruckenF61, "DruckenF61", oben[2]);
    zwischenspeicherF41_ =
        Menuepunkt(leiste, f.ZwischenspeicherF41, "ZwischenspeicherF41", oben[3]);
    auto* einstellungen = leiste->addMenu(QText(oben[4]));
    einstellungen->setObjectName("Einstellungen1");
    einstellungen->setToolTip(QText(f.Einstellungen1.Hint));
    einstellungen->setToolTipsVisible(true);
    schrift1_ = Menuepunkt(einstellungen, f.Schrift1, "Schrift1", einstellungsmenue[0]);
    url1_ = Menuepunkt(einstellungen, f.URL1, "URL1", einstellungsmenue[1]);
    info1_ = Menuepunkt(leiste, f.Info1, "Info1", oben[5]);
    AuswertungAnlegen(oben[6]);

    // The follow-up runs inside the same Behandeln as the command, so an error in either ends in
    // the same kind of box.
    connect(datenbankffnen1_, &QAction::triggered, this,
            [this] { Behandeln([&] { NachDemEinlesen(Datenbankffnen1Click(z_)); }); });
    connect(datenspeichernunter1_, &QAction::triggered, this,
            [this] { Behandeln([&] { Datenspeichernunter1Click(z_); }); });
    // Goes through closeEvent like the title-bar button, so FormClose runs for both.
    connect(programmbeenden1_, &QAction::triggered, this, &QWidget::close);
    connect(druckenF61_, &QAction::triggered, this,
            [this] { Behandeln([&] { DruckenF61Click(z_); }); });
    connect(zwischenspeicherF41_, &QAction::triggered, this,
            [this] { Behandeln([&] { ZwischenspeicherF41Click(z_); }); });
    connect(downloadF21_, &QAction::triggered, this, [this] {
        Behandeln([&] {
            const auto ausgang = DownloadF21Click(z_);
            // Any outcome but success is passed on as cancelled: a failed download leaves the
            // current tab where it is, while the shooter directory is still dropped.
            NachDemEinlesen(ausgang == Befehlsausgang::Erfolg ? ausgang
                                                              : Befehlsausgang::Abgebrochen);
        });
    });
    connect(schrift1_, &QAction::triggered, this,
            [this] { Behandeln([&] { Schrift1Click(z_); }); });
    connect(url1_, &QAction::triggered, this, [this] { Behandeln([&] { URL1Click(z_); }); });
    connect(info1_, &QAction::triggered, this, [this] { Behandeln([&] { Info1Click(z_); }); });
}

QWidget* Hauptfenster::KopfleisteAnlegen() {
    auto* leiste = new QWidget;
    leiste->setFixedHeight(28);
    leiste->setAutoFillBackground(true);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(2, 2, 2, 2);
    comboBoxDisz_ = new QComboBox;
    comboBoxDisz_->setObjectName("ComboBoxDisz");
    comboBoxDisz_->setFixedWidth(145);
    labelWettkampfleiter_ = new QLabel;
    labelWettkampfleiter_->setObjectName("LabelWettkampfleiter");
    // 649 wide, narrower only where the window is narrower than that.
    labelWettkampfleiter_->setMinimumWidth(0);
    labelWettkampfleiter_->setMaximumWidth(649);
    // The policy ignores the text's own width, so a long name cannot force the window wider.
    labelWettkampfleiter_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labelWettkampfleiter_->resize(649, labelWettkampfleiter_->height());
    QFont schrift("MS Sans Serif", 8);
    schrift.setBold(true);
    labelWettkampfleiter_->setFont(schrift);
    QPalette farben = labelWettkampfleiter_->palette();
    farben.setColor(QPalette::WindowText, FarbschemaFuer(QApplication::palette()).leiterzeile);
    labelWettkampfleiter_->setPalette(farben);
    labelWettkampfleiter_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zeile->addWidget(comboBoxDisz_);
    // With stretch factors of 649 to 1 the label takes nearly all spare width until it reaches its
    // maximum; the rest goes to the empty space on the right.
    zeile->addWidget(labelWettkampfleiter_, 649);
    zeile->addStretch(1);
    return leiste;
}

QWidget* Hauptfenster::MannschaftstabellenAnlegen() {
    listViewMschTabelle_ = Liste("ListViewMschTabelle");
    // Reiter sets leisten_[0], so the panel's column can be fetched only after it. The other tabs
    // with a left panel follow the same order.
    auto* seite = Reiter(leisten_[0], listViewMschTabelle_);
    auto* leiste = leisten_[0]->spalte();
    radioGroup1_ = new Radiogruppe;
    radioGroup1_->setObjectName("RadioGroup1");
    leiste->addWidget(radioGroup1_);
    comboBoxSortart_ = Auswahl(leiste, label3_, "Label3", "ComboBoxSortart");
    leiste->addStretch(1);
    return seite;
}

QWidget* Hauptfenster::MannschaftsergebnisseAnlegen() {
    listViewSAMschErg_ = Liste("ListViewSAMschErg");
    auto* seite = Reiter(leisten_[1], listViewSAMschErg_);
    auto* leiste = leisten_[1]->spalte();
    radioGroupMschErgSortart_ = new Radiogruppe;
    radioGroupMschErgSortart_->setObjectName("RadioGroupMschErgSortart");
    leiste->addWidget(radioGroupMschErgSortart_);
    comboBoxDurchgangnr_ = Auswahl(leiste, label4_, "Label4", "ComboBoxDurchgangnr");
    comboBoxMklRingErg_ = Auswahl(leiste, label10_, "Label10", "ComboBoxMklRingErg");
    labelTermin_ = new QLabel;
    labelTermin_->setObjectName("LabelTermin");
    QFont fett = labelTermin_->font();
    fett.setBold(true);
    labelTermin_->setFont(fett);
    labelTermin_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    leiste->addWidget(labelTermin_);
    leiste->addStretch(1);
    return seite;
}

QWidget* Hauptfenster::EinzelergebnisseAnlegen() {
    listViewEErg_ = Liste("ListViewEErg");
    auto* seite = Reiter(leisten_[2], listViewEErg_);
    auto* leiste = leisten_[2]->spalte();
    radioGroup2_ = new Radiogruppe;
    radioGroup2_->setObjectName("RadioGroup2");
    leiste->addWidget(radioGroup2_);
    comboBoxDgnr_ = Auswahl(leiste, label1_, "Label1", "ComboBoxDgnr");
    comboBoxMklEErg_ = Auswahl(leiste, label2_, "Label2", "ComboBoxMklEErg");
    groupBox4_ = new QGroupBox;
    groupBox4_->setObjectName("GroupBox4");
    auto* innen = new QVBoxLayout(groupBox4_);
    comboBoxMinErgAnz_ = Auswahl(innen, label5_, "Label5", "ComboBoxMinErgAnz");
    label6_ = new QLabel;
    label6_->setObjectName("Label6");
    innen->addWidget(label6_);
    editMinErgRinge_ = new QLineEdit;
    editMinErgRinge_->setObjectName("EditMinErgRinge");
    // The pattern admits digits only, and also the empty field, which a + in place of the * would
    // treat as unfinished input.
    editMinErgRinge_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), editMinErgRinge_));
    innen->addWidget(editMinErgRinge_);
    leiste->addWidget(groupBox4_);
    leiste->addStretch(1);
    return seite;
}

// Stacks two lists on the right: the upper one sits in a panel whose height the model sets, and
// the lower one takes the rest.
QWidget* Hauptfenster::KlassenergebnisseAnlegen() {
    auto* rechts = new QWidget;
    auto* stapel = new QVBoxLayout(rechts);
    stapel->setContentsMargins(0, 0, 0, 0);
    panel8_ = new Hoehenpanel;
    panel8_->setObjectName("Panel8");
    auto* oben = new QVBoxLayout(panel8_);
    oben->setContentsMargins(0, 0, 0, 0);
    // Keeps the layout from forcing the list's minimum size on the panel, so that HoeheSetzen
    // alone decides its height.
    oben->setSizeConstraint(QLayout::SetNoConstraint);
    listViewMergKlerg_ = Liste("ListViewMergKlerg");
    oben->addWidget(listViewMergKlerg_);
    listViewEErgKleerg_ = Liste("ListViewEErgKleerg");
    stapel->addWidget(panel8_);
    stapel->addWidget(listViewEErgKleerg_, 1);

    auto* seite = Reiter(leisten_[3], rechts);
    auto* leiste = leisten_[3]->spalte();
    radioGroupKlergSortart_ = new Radiogruppe;
    radioGroupKlergSortart_->setObjectName("RadioGroupKlergSortart");
    leiste->addWidget(radioGroupKlergSortart_);
    comboBoxDgnrKlerg_ = Auswahl(leiste, label9_, "Label9", "ComboBoxDgnrKlerg");
    comboBoxMklKlerg_ = Auswahl(leiste, label8_, "Label8", "ComboBoxMklKlerg");
    groupBoxAgbGrenze_ = new QGroupBox;
    groupBoxAgbGrenze_->setObjectName("GroupBoxAgbGrenze");
    // The new layout installs itself on the group box, which then owns it along with the label and
    // the selector.
    comboBoxMinErgAnzKl_ =
        Auswahl(new QVBoxLayout(groupBoxAgbGrenze_), label12_, "Label12", "ComboBoxMinErgAnzKl");
    leiste->addWidget(groupBoxAgbGrenze_);
    leiste->addStretch(1);
    return seite;
}

// Unlike the other tabs, this one has no left panel: the club selectors stand in a strip of the
// height the model gives, and the list below takes the remaining room.
QWidget* Hauptfenster::VereinsergebnisseAnlegen() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* panel5 = new QWidget;
    panel5->setFixedHeight(z_.Form1.Panel5.Height);
    auto* zeile = new QHBoxLayout(panel5);
    label15_ = new QLabel;
    label15_->setObjectName("Label15");
    comboBoxVrVereine_ = Auswahlfeld("ComboBoxVrVereine");
    comboBoxVrVereine_->setMinimumWidth(300);
    comboBoxVrEa_ = Auswahlfeld("ComboBoxVrEa");
    zeile->addWidget(label15_);
    zeile->addWidget(comboBoxVrVereine_);
    zeile->addWidget(comboBoxVrEa_);
    zeile->addStretch(1);
    listViewVErg_ = Liste("ListViewVErg");
    spalte->addWidget(panel5);
    spalte->addWidget(listViewVErg_, 1);
    return seite;
}

// Copies the whole form model into the widgets, whatever the last command changed. A value typed
// or chosen has to be in the model before this runs, or the older one replaces it on screen.
// Unchanged lists return early, so the full pass stays cheap.
void Hauptfenster::Abgleichen() {
    const auto& f = z_.Form1;
    setWindowTitle(QText(f.Caption));
    Zeigen(comboBoxDisz_, f.ComboBoxDisz);
    Zeigen(labelWettkampfleiter_, f.LabelWettkampfleiter);
    {
        // Selecting the page would otherwise emit currentChanged, whose handler runs through
        // Behandeln and so back into this method.
        const QSignalBlocker sperre(pageControl1_);
        // The model needs a caption for each page of the widget; the access is not checked.
        for (int i = 0; i < pageControl1_->count(); ++i)
            pageControl1_->setTabText(i, QText(f.PageControl1.Tabs[static_cast<std::size_t>(i)]));
        pageControl1_->setCurrentIndex(f.PageControl1.ActivePageIndex);
    }
    statusPanel0_->setText(QText(f.StatusBar1.Panel0));
    statusPanel1_->setText(QText(f.StatusBar1.Panel1));
    datenspeichernunter1_->setEnabled(f.Datenspeichernunter1.Enabled);
    druckenF61_->setEnabled(f.DruckenF61.Enabled);
    zwischenspeicherF41_->setEnabled(f.ZwischenspeicherF41.Enabled);
    // The evaluations and both exports have no flag of their own in the model and follow that of
    // the print command.
    for (auto* punkt : auswertungMitDaten_)
        punkt->setEnabled(f.DruckenF61.Enabled);
    webseiteExportieren_->setEnabled(f.DruckenF61.Enabled);
    tabelleExportieren_->setEnabled(f.DruckenF61.Enabled);

    radioGroup1_->Zeigen(f.RadioGroup1);
    Zeigen(label3_, f.Label3);
    Zeigen(comboBoxSortart_, f.ComboBoxSortart);
    listViewMschTabelle_->Zeigen(f.ListViewMschTabelle);

    radioGroupMschErgSortart_->Zeigen(f.RadioGroupMschErgSortart);
    Zeigen(label4_, f.Label4);
    Zeigen(comboBoxDurchgangnr_, f.ComboBoxDurchgangnr);
    Zeigen(label10_, f.Label10);
    Zeigen(comboBoxMklRingErg_, f.ComboBoxMklRingErg);
    Zeigen(labelTermin_, f.LabelTermin);
    listViewSAMschErg_->Zeigen(f.ListViewSAMschErg);

    radioGroup2_->Zeigen(f.RadioGroup2);
    Zeigen(label1_, f.Label1);
    Zeigen(comboBoxDgnr_, f.ComboBoxDgnr);
    Zeigen(label2_, f.Label2);
    Zeigen(comboBoxMklEErg_, f.ComboBoxMklEErg);
    Zeigen(label5_, f.Label5);
    Zeigen(comboBoxMinErgAnz_, f.ComboBoxMinErgAnz);
    Zeigen(label6_, f.Label6);
    Zeigen(editMinErgRinge_, f.EditMinErgRinge);
    Zeigen(groupBox4_, f.GroupBox4);
    listViewEErg_->Zeigen(f.ListViewEErg);

    radioGroupKlergSortart_->Zeigen(f.RadioGroupKlergSortart);
    Zeigen(label9_, f.Label9);
    Zeigen(comboBoxDgnrKlerg_, f.ComboBoxDgnrKlerg);
    Zeigen(label8_, f.Label8);
    Zeigen(comboBoxMklKlerg_, f.ComboBoxMklKlerg);
    Zeigen(groupBoxAgbGrenze_, f.GroupBoxAgbGrenze);
    Zeigen(label12_, f.Label12);
    Zeigen(comboBoxMinErgAnzKl_, f.ComboBoxMinErgAnzKl);
    panel8_->HoeheSetzen(f.Panel8.Height);
    listViewMergKlerg_->Zeigen(f.ListViewMergKlerg);
    listViewEErgKleerg_->Zeigen(f.ListViewEErgKleerg);

    Zeigen(label15_, f.Label15);
    Zeigen(comboBoxVrVereine_, f.ComboBoxVrVereine);
    Zeigen(comboBoxVrEa_, f.ComboBoxVrEa);
    listViewVErg_->Zeigen(f.ListViewVErg);
    // The label may be cut in a narrow window; the tooltip holds its whole text.
    labelWettkampfleiter_->setToolTip(labelWettkampfleiter_->text());
    // 600 x 400, or wider where the left panel's texts need more (large fonts).
    layout()->activate();
    // The layout is activated first, so that its minimum reflects the texts just set. A layout
    // that needs 680 gives 680 x 400, one that needs 520 gives 600 x 400; its height is left out
    // of account.
    setMinimumSize(QSize(600, 400).expandedTo(QSize(layout()->minimumSize().width(), 0)));
    FokusUebernehmen();
}

void Hauptfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // Show events come again, for instance after the window was hidden, but FormShow is meant for
    // the first one.
    if (gezeigt_)
        return;
    gezeigt_ = true;
    Behandeln([&] { FormShow(z_); });
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    // FormClose runs before the window goes, and the close is accepted whatever it did.
    FormClose(z_);
    ereignis->accept();
}

} // namespace zsf
