#include "qt/hauptfenster.h"

#include "clipboard/zwischenspeicher.h"
#include "dialogs/menuebefehle.h"
#include "download/downloadbefehl.h"
#include "print/drucken_befehl.h"
#include "qt/bindungen.h"
#include "qt/qtext.h"
#include "storage/dateibefehle.h"
#include "views/rahmen.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zsf {
namespace {

constexpr int kLinkeLeiste = 313;

QAction* Menuepunkt(QWidget* menue, const MenuItem& modell, const char* name) {
    auto* aktion = new QAction(QText(modell.Caption), menue);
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

// A label above its selector, as the left panels stack them.
QComboBox* Auswahl(QVBoxLayout* spalte, QLabel*& beschriftung) {
    beschriftung = new QLabel;
    spalte->addWidget(beschriftung);
    auto* auswahl = new QComboBox;
    spalte->addWidget(auswahl);
    return auswahl;
}

// A tab with the left panel of controls and the result area beside it.
QWidget* Reiter(QVBoxLayout*& leiste, QWidget* rechts) {
    auto* seite = new QWidget;
    auto* zeile = new QHBoxLayout(seite);
    auto* links = new QWidget;
    links->setFixedWidth(kLinkeLeiste);
    leiste = new QVBoxLayout(links);
    zeile->addWidget(links);
    zeile->addWidget(rechts, 1);
    return seite;
}

} // namespace

Hauptfenster::Hauptfenster(Programmzustand& z) : z_(z) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(600, 400);
    MenueAnlegen();

    auto* mitte = new QWidget;
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(KopfleisteAnlegen());
    pageControl1_ = new QTabWidget;
    pageControl1_->setObjectName("PageControl1");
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

    connect(comboBoxDisz_, &QComboBox::activated, this, [this](int index) {
        Behandeln([&] {
            z_.Form1.ComboBoxDisz.ItemIndex = index;
            ComboBoxDiszChange(z_);
        });
    });
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this](int index) {
        Behandeln([&] {
            z_.Form1.PageControl1.ActivePageIndex = index;
            PageControl1Change(z_);
        });
    });

    ReiterVerbinden();
    resize(z_.Form1.Width, z_.Form1.Height);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Abgleichen();
}

void Hauptfenster::Behandeln(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        // An escaped error is shown and the program goes on.
        z_.plattform.meldungen.Zeigen(e.what(), "Fehler", Meldungssymbol::Fehler,
                                      Meldungsknoepfe::Ok);
    }
    Abgleichen();
}

void Hauptfenster::MenueAnlegen() {
    const auto& f = z_.Form1;
    auto* leiste = menuBar();
    auto* datei = leiste->addMenu(QText(f.Date1.Caption));
    datenbankffnen1_ = Menuepunkt(datei, f.Datenbankffnen1, "Datenbankffnen1");
    downloadF21_ = Menuepunkt(datei, f.DownloadF21, "DownloadF21");
    datenspeichernunter1_ = Menuepunkt(datei, f.Datenspeichernunter1, "Datenspeichernunter1");
    datei->addSeparator();
    programmbeenden1_ = Menuepunkt(datei, f.Programmbeenden1, "Programmbeenden1");
    Menuepunkt(leiste, f.OhneBeschriftung, "OhneBeschriftung");
    druckenF61_ = Menuepunkt(leiste, f.DruckenF61, "DruckenF61");
    zwischenspeicherF41_ = Menuepunkt(leiste, f.ZwischenspeicherF41, "ZwischenspeicherF41");
    auto* einstellungen = leiste->addMenu(QText(f.Einstellungen1.Caption));
    einstellungen->setToolTip(QText(f.Einstellungen1.Hint));
    einstellungen->setToolTipsVisible(true);
    schrift1_ = Menuepunkt(einstellungen, f.Schrift1, "Schrift1");
    url1_ = Menuepunkt(einstellungen, f.URL1, "URL1");
    info1_ = Menuepunkt(leiste, f.Info1, "Info1");

    connect(datenbankffnen1_, &QAction::triggered, this, [this] {
        Behandeln([&] {
            if (Datenbankffnen1Click(z_) == Befehlsausgang::Abgebrochen)
                return;
            z_.Form1.PageControl1.ActivePageIndex = 0;
            Abgleichen();
            DisziplinAnzeigen(z_, z_.stammdaten.disznr);
        });
    });
    connect(datenspeichernunter1_, &QAction::triggered, this,
            [this] { Behandeln([&] { Datenspeichernunter1Click(z_); }); });
    connect(programmbeenden1_, &QAction::triggered, this, &QWidget::close);
    connect(druckenF61_, &QAction::triggered, this,
            [this] { Behandeln([&] { DruckenF61Click(z_); }); });
    connect(zwischenspeicherF41_, &QAction::triggered, this,
            [this] { Behandeln([&] { ZwischenspeicherF41Click(z_); }); });
    connect(downloadF21_, &QAction::triggered, this, [this] {
        Behandeln([&] {
            if (DownloadF21Click(z_) != Befehlsausgang::Erfolg)
                return;
            z_.Form1.PageControl1.ActivePageIndex = 0;
            Abgleichen();
            DisziplinAnzeigen(z_, z_.stammdaten.disznr);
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
    labelWettkampfleiter_->setFixedWidth(649);
    QFont schrift("MS Sans Serif", 8);
    schrift.setBold(true);
    labelWettkampfleiter_->setFont(schrift);
    labelWettkampfleiter_->setStyleSheet("color: grey;");
    labelWettkampfleiter_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zeile->addWidget(comboBoxDisz_);
    zeile->addWidget(labelWettkampfleiter_);
    zeile->addStretch(1);
    return leiste;
}

QWidget* Hauptfenster::MannschaftstabellenAnlegen() {
    listViewMschTabelle_ = new Ergebnisliste;
    listViewMschTabelle_->setObjectName("ListViewMschTabelle");
    QVBoxLayout* leiste = nullptr;
    auto* seite = Reiter(leiste, listViewMschTabelle_);
    radioGroup1_ = new Radiogruppe;
    leiste->addWidget(radioGroup1_);
    comboBoxSortart_ = Auswahl(leiste, label3_);
    leiste->addStretch(1);
    return seite;
}

QWidget* Hauptfenster::MannschaftsergebnisseAnlegen() {
    listViewSAMschErg_ = new Ergebnisliste;
    QVBoxLayout* leiste = nullptr;
    auto* seite = Reiter(leiste, listViewSAMschErg_);
    radioGroupMschErgSortart_ = new Radiogruppe;
    leiste->addWidget(radioGroupMschErgSortart_);
    comboBoxDurchgangnr_ = Auswahl(leiste, label4_);
    comboBoxMklRingErg_ = Auswahl(leiste, label10_);
    labelTermin_ = new QLabel;
    QFont fett = labelTermin_->font();
    fett.setBold(true);
    labelTermin_->setFont(fett);
    labelTermin_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    leiste->addWidget(labelTermin_);
    leiste->addStretch(1);
    return seite;
}

QWidget* Hauptfenster::EinzelergebnisseAnlegen() {
    listViewEErg_ = new Ergebnisliste;
    QVBoxLayout* leiste = nullptr;
    auto* seite = Reiter(leiste, listViewEErg_);
    radioGroup2_ = new Radiogruppe;
    leiste->addWidget(radioGroup2_);
    comboBoxDgnr_ = Auswahl(leiste, label1_);
    comboBoxMklEErg_ = Auswahl(leiste, label2_);
    auto* gruppe = new QGroupBox(QText(z_.Form1.GroupBox4.Caption));
    auto* innen = new QVBoxLayout(gruppe);
    comboBoxMinErgAnz_ = Auswahl(innen, label5_);
    label6_ = new QLabel;
    innen->addWidget(label6_);
    editMinErgRinge_ = new QLineEdit;
    editMinErgRinge_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), editMinErgRinge_));
    innen->addWidget(editMinErgRinge_);
    leiste->addWidget(gruppe);
    leiste->addStretch(1);
    return seite;
}

QWidget* Hauptfenster::KlassenergebnisseAnlegen() {
    auto* rechts = new QWidget;
    auto* stapel = new QVBoxLayout(rechts);
    stapel->setContentsMargins(0, 0, 0, 0);
    panel8_ = new QWidget;
    auto* oben = new QVBoxLayout(panel8_);
    oben->setContentsMargins(0, 0, 0, 0);
    listViewMergKlerg_ = new Ergebnisliste;
    oben->addWidget(listViewMergKlerg_);
    listViewEErgKleerg_ = new Ergebnisliste;
    stapel->addWidget(panel8_);
    stapel->addWidget(listViewEErgKleerg_, 1);

    QVBoxLayout* leiste = nullptr;
    auto* seite = Reiter(leiste, rechts);
    radioGroupKlergSortart_ = new Radiogruppe;
    leiste->addWidget(radioGroupKlergSortart_);
    comboBoxDgnrKlerg_ = Auswahl(leiste, label9_);
    comboBoxMklKlerg_ = Auswahl(leiste, label8_);
    auto* gruppe = new QGroupBox(QText(z_.Form1.GroupBoxAgbGrenze.Caption));
    groupBoxAgbGrenze_ = gruppe;
    comboBoxMinErgAnzKl_ = Auswahl(new QVBoxLayout(gruppe), label12_);
    leiste->addWidget(gruppe);
    leiste->addStretch(1);
    return seite;
}

QWidget* Hauptfenster::VereinsergebnisseAnlegen() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    auto* panel5 = new QWidget;
    panel5->setFixedHeight(z_.Form1.Panel5.Height);
    auto* zeile = new QHBoxLayout(panel5);
    label15_ = new QLabel;
    comboBoxVrVereine_ = new QComboBox;
    comboBoxVrVereine_->setMinimumWidth(300);
    comboBoxVrEa_ = new QComboBox;
    zeile->addWidget(label15_);
    zeile->addWidget(comboBoxVrVereine_);
    zeile->addWidget(comboBoxVrEa_);
    zeile->addStretch(1);
    listViewVErg_ = new Ergebnisliste;
    spalte->addWidget(panel5);
    spalte->addWidget(listViewVErg_, 1);
    return seite;
}

void Hauptfenster::Abgleichen() {
    const auto& f = z_.Form1;
    setWindowTitle(QText(f.Caption));
    Zeigen(comboBoxDisz_, f.ComboBoxDisz);
    Zeigen(labelWettkampfleiter_, f.LabelWettkampfleiter);
    {
        const QSignalBlocker sperre(pageControl1_);
        for (int i = 0; i < pageControl1_->count(); ++i)
            pageControl1_->setTabText(i, QText(f.PageControl1.Tabs[static_cast<std::size_t>(i)]));
        pageControl1_->setCurrentIndex(f.PageControl1.ActivePageIndex);
    }
    statusPanel0_->setText(QText(f.StatusBar1.Panel0));
    statusPanel1_->setText(QText(f.StatusBar1.Panel1));
    datenspeichernunter1_->setEnabled(f.Datenspeichernunter1.Enabled);
    druckenF61_->setEnabled(f.DruckenF61.Enabled);
    zwischenspeicherF41_->setEnabled(f.ZwischenspeicherF41.Enabled);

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
    listViewEErg_->Zeigen(f.ListViewEErg);

    radioGroupKlergSortart_->Zeigen(f.RadioGroupKlergSortart);
    Zeigen(label9_, f.Label9);
    Zeigen(comboBoxDgnrKlerg_, f.ComboBoxDgnrKlerg);
    Zeigen(label8_, f.Label8);
    Zeigen(comboBoxMklKlerg_, f.ComboBoxMklKlerg);
    groupBoxAgbGrenze_->setEnabled(f.GroupBoxAgbGrenze.Enabled);
    Zeigen(label12_, f.Label12);
    Zeigen(comboBoxMinErgAnzKl_, f.ComboBoxMinErgAnzKl);
    panel8_->setFixedHeight(f.Panel8.Height);
    listViewMergKlerg_->Zeigen(f.ListViewMergKlerg);
    listViewEErgKleerg_->Zeigen(f.ListViewEErgKleerg);

    Zeigen(label15_, f.Label15);
    Zeigen(comboBoxVrVereine_, f.ComboBoxVrVereine);
    Zeigen(comboBoxVrEa_, f.ComboBoxVrEa);
    listViewVErg_->Zeigen(f.ListViewVErg);
}

void Hauptfenster::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    if (gezeigt_)
        return;
    gezeigt_ = true;
    Behandeln([&] { FormShow(z_); });
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    FormClose(z_);
    ereignis->accept();
}

} // namespace zsf
