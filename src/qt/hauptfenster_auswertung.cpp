/*
 * Builds the menu "Auswertung" with the search field beside it and opens the evaluation windows
 * behind them. Menu entries, search hits and the context menus of the class lists all end in one
 * of the opening methods, which do their work inside FehlerAbfangen with the program's message
 * boxes. The card window is created anew for each hit, while the other windows are looked up among
 * the direct children and reused. AuswertungAnlegen has to run before SuchfeldFokussieren, since
 * it creates the field, and KlassenverlaufAnbieten needs both class lists to exist.
 */
#include "auswertung/plausibilitaet.h"
#include "auswertung/schuetzenkarte.h"
#include "qt/bindungen.h"
#include "qt/fehlerabfang.h"
#include "qt/hauptfenster.h"
#include "qt/plausibilitaet_fenster.h"
#include "qt/qtext.h"
#include "qt/rundenbericht_fenster.h"
#include "qt/schuetzenkarte_fenster.h"
#include "qt/schuetzensuchfeld.h"
#include "qt/tabellenverlauf_fenster.h"
#include "qt/was_ist_neu_fenster.h"
#include "storage/cp1252.h"
#include "views/zugriffstasten.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <vector>

namespace zsf {

void Hauptfenster::AuswertungAnlegen(const std::string& beschriftung) {
    auto* menue = menuBar()->addMenu(QText(beschriftung));
    menue->setObjectName("Auswertung");

    // One menu entry. The table below fills it by position, so the order of the members matters;
    // mitDaten stays last because entries may leave it out.
    struct Punkt {
        std::string beschriftung; // Windows-1252
        const char* name;
        QKeySequence taste;
        std::function<void()> befehl;
        bool mitDaten = false; // only once a season is loaded
    };
    // The commands read the program state when triggered, not when the menu is built, so
    // "Tabellenverlauf..." uses the discipline selected at that moment.
    const std::vector<Punkt> punkte = {
        {Cp1252("Schütze suchen..."), "SchuetzeSuchen", QKeySequence(Qt::CTRL | Qt::Key_F),
         [this] { SuchfeldFokussieren(); }},
        {"Was ist neu?", "WasIstNeu", {}, [this] { WasIstNeuOeffnen(); }, true},
        {"Rundenbericht...", "Rundenbericht", {}, [this] { RundenberichtOeffnen(); }, true},
        {Cp1252("Plausibilität..."),
         "Plausibilitaet",
         {},
         [this] { PlausibilitaetOeffnen(); },
         true},
        {"Tabellenverlauf...",
         "Tabellenverlauf",
         {},
         [this] { TabellenverlaufOeffnen(z_.stammdaten.disznr, {}); },
         true},
    };
    std::vector<std::string> beschriftungen;
    for (const auto& punkt : punkte)
        beschriftungen.push_back(punkt.beschriftung);
    // Takes all captions in one call; the result is read by the same index as punkte, so both must
    // keep the same order.
    const auto mitTasten = MitZugriffstasten(beschriftungen);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        auto* aktion = menue->addAction(QText(mitTasten[i]));
        aktion->setObjectName(punkte[i].name);
        // An empty key sequence leaves the entry without a shortcut.
        aktion->setShortcut(punkte[i].taste);
        aktion->setShortcutContext(Qt::WindowShortcut);
        // The connection keeps its own copy of the command, so punkte may go out of scope
        // afterwards.
        connect(aktion, &QAction::triggered, this, punkte[i].befehl);
        if (punkte[i].mitDaten)
            auswertungMitDaten_.push_back(aktion);
    }

    schuetzensuche_ = new Schuetzensuchfeld(
        z_.db, [this](const Suchtreffer& treffer) { SchuetzenkarteOeffnen(treffer); });
    // The menus alone, measured before the field joins them.
    const QSize menues = menuBar()->sizeHint();
    // Menus added after this point are not counted in the width. front() is valid because at least
    // the menu added above is in the bar.
    schuetzensuche_->NebenMenues(menues.width(),
                                 menuBar()->actionGeometry(menuBar()->actions().front()).height());
    // The field was created without a parent; the menu bar takes ownership of it here.
    menuBar()->setCornerWidget(schuetzensuche_, Qt::TopRightCorner);
}

void Hauptfenster::SuchfeldFokussieren() {
    schuetzensuche_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing at once replaces the previous search.
    schuetzensuche_->selectAll();
}

void Hauptfenster::SchuetzenkarteOeffnen(const Suchtreffer& treffer) {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        auto anfrage = SchuetzenkarteErstellen(z_.db, treffer.passnr, treffer.vrnr);
        if (!anfrage.karte) {
            z_.plattform.meldungen.Zeigen(anfrage.fehler, "Fehler", Meldungssymbol::Fehler,
                                          Meldungsknoepfe::Ok);
            // Leaves only the lambda, and no window is created.
            return;
        }
        auto* fenster = new SchuetzenkarteFenster(z_, std::move(*anfrage.karte), this);
        fenster->show();
        fenster->activateWindow();
    });
}

void Hauptfenster::WasIstNeuOeffnen() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        // The comparison is finished before any window is touched, so if it throws, an open window
        // keeps its previous content.
        WasIstNeuZeigen(MitVergleichsbasisVergleichen(z_.db, z_.zsfl_intdat.dbpfad));
    });
}

void Hauptfenster::WasIstNeuZeigen(Vergleich v) {
    // Finds the window by its type, which works because it is created with the main window as
    // parent.
    auto* fenster = findChild<WasIstNeuFenster*>(QString(), Qt::FindDirectChildrenOnly);
    if (fenster == nullptr)
        fenster = new WasIstNeuFenster(z_, this);
    fenster->Zeigen(std::move(v));
    fenster->show();
    // show() does nothing for a window already visible, so raising and activating are what bring
    // it to the front.
    fenster->raise();
    fenster->activateWindow();
}

void Hauptfenster::RundenberichtOeffnen() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        auto* fenster = findChild<RundenberichtFenster*>(QString(), Qt::FindDirectChildrenOnly);
        // The discipline is passed only on creation; an existing window is brought forward without
        // being given it again.
        if (fenster == nullptr)
            fenster = new RundenberichtFenster(z_, z_.stammdaten.disznr, this);
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}

void Hauptfenster::PlausibilitaetOeffnen() {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        auto* fenster = findChild<PlausibilitaetFenster*>(QString(), Qt::FindDirectChildrenOnly);
        if (fenster == nullptr)
            fenster = new PlausibilitaetFenster(z_, this);
        // The check runs anew on every call, so a reused window gets current findings too.
        fenster->Zeigen(PlausibilitaetPruefen(z_.db));
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}

void Hauptfenster::TabellenverlaufOeffnen(int disznr, const std::string& klasse) {
    FehlerAbfangen(z_.plattform.meldungen, [&] {
        auto* fenster = findChild<TabellenverlaufFenster*>(QString(), Qt::FindDirectChildrenOnly);
        if (fenster == nullptr)
            fenster = new TabellenverlaufFenster(z_, this);
        // Also runs for a window already open, which thereby switches to the requested class.
        fenster->Waehlen(disznr, klasse);
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}

void Hauptfenster::KlassenverlaufAnbieten() {
    for (auto* liste : {listViewMergKlerg_, listViewEErgKleerg_}) {
        auto* aktion = new QAction("Tabellenverlauf...", liste);
        aktion->setObjectName("TabellenverlaufDerKlasse");
        connect(aktion, &QAction::triggered, this, [this] {
            // Without a valid choice the class stays empty: with three items, indexes 0 to 2 pass
            // a name, while -1 or 3 pass an empty string.
            const auto& klassen = z_.Form1.ComboBoxMklKlerg;
            const bool gewaehlt = klassen.ItemIndex >= 0 &&
                                  klassen.ItemIndex < static_cast<int>(klassen.Items.size());
            TabellenverlaufOeffnen(z_.stammdaten.disznr,
                                   gewaehlt ? klassen.Items[klassen.ItemIndex] : std::string());
        });
        liste->addAction(aktion);
        // With this policy Qt builds the context menu from the list's own actions, hence the
        // addAction before it.
        liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

} // namespace zsf
