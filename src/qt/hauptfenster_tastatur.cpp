#include "qt/bindungen.h"
#include "qt/hauptfenster.h"
#include "qt/qtext.h"
#include "qt/seitenleiste.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>

namespace zsf {

void Hauptfenster::TastenAnlegen() {
    const auto wechseln = [this](int schritt) {
        const int anzahl = pageControl1_->count();
        pageControl1_->setCurrentIndex((pageControl1_->currentIndex() + schritt + anzahl) % anzahl);
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [=] { wechseln(1); });
    // Shift+Tab arrives as Backtab on some platforms and as Shift with Tab on others.
    for (const auto& taste : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)})
        connect(new QShortcut(taste, this), &QShortcut::activated, this, [=] { wechseln(-1); });
    editMinErgRinge_->installEventFilter(this);
}

void Hauptfenster::TabfolgeSetzen() {
    const std::vector<QWidget*> listen[] = {{listViewMschTabelle_},
                                            {listViewSAMschErg_},
                                            {listViewEErg_},
                                            {listViewMergKlerg_, listViewEErgKleerg_}};
    for (int reiter = 0; reiter < 4; ++reiter) {
        auto folge = leisten_[reiter]->Fokusfolge();
        for (auto* liste : listen[reiter])
            folge << liste;
        for (int i = 1; i < folge.size(); ++i)
            setTabOrder(folge[i - 1], folge[i]);
    }
}

void Hauptfenster::FokusUebernehmen() {
    for (auto& [widget, modell] : listen_) {
        auto& liste = z_.Form1.*modell;
        if (liste.Fokus && widget->isVisible())
            widget->setFocus(Qt::OtherFocusReason);
        liste.Fokus = false;
    }
}

// The minimum-rings edit filters the characters typed into it: digits, Enter and Backspace
// pass. Keys that type nothing (Tab, Delete, the cursor keys) work as in any edit. The value
// applies when the edit loses the focus.
bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != editMinErgRinge_)
        return QMainWindow::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        char zeichen = 0;
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            zeichen = 13;
        else if (taste->key() == Qt::Key_Backspace)
            zeichen = 8;
        else if (!text.isEmpty() && text.front().isPrint())
            zeichen = Cp1252Text(text).front();
        else
            return false;
        EditMinErgRingeKeyPress(z_, zeichen);
        return zeichen == 0;
    }
    if (ereignis->type() == QEvent::FocusOut) {
        Behandeln([&] {
            z_.Form1.EditMinErgRinge.Text = Cp1252Text(editMinErgRinge_->text());
            EditMinErgRingeExit(z_);
            // The focus is already on its way to where the user sent it (Tab, Shift+Tab, a
            // click); taking it to the list would trap Shift+Tab in front of the edit.
            for (auto& [widget, modell] : listen_)
                (z_.Form1.*modell).Fokus = false;
        });
    }
    return false;
}

} // namespace zsf
