/*
 * Builds the copy and print commands shared by separate windows. Each command is wired twice, to a
 * button and to a shortcut, and both run the same function. UeberschriftMitKnoepfenAnlegen puts
 * the column of buttons beside a heading.
 */
#include "qt/kopieren_drucken_knoepfe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace zsf {

QVBoxLayout* KopierenUndDruckenAnlegen(QWidget* fenster, const std::function<void()>& kopieren,
                                       const std::function<void()>& drucken) {
    auto* knoepfe = new QVBoxLayout;
    const auto befehl = [&](const char* text, const char* name, Qt::Key taste,
                            const std::function<void()>& tun) {
        // Has no parent yet; it becomes a child of the window when the returned layout is
        // installed there.
        auto* knopf = new QPushButton(text);
        knopf->setObjectName(name);
        // The connection keeps a copy of `tun`, so the caller's function object may go, but
        // whatever it refers to must last as long as `fenster`.
        QObject::connect(knopf, &QPushButton::clicked, fenster, tun);
        knoepfe->addWidget(knopf);
        auto* kurz = new QShortcut(QKeySequence(taste), fenster);
        // Counts for the whole window that contains `fenster`, so `fenster` must be a window
        // itself for the keys to stay out of the main window.
        kurz->setContext(Qt::WindowShortcut);
        QObject::connect(kurz, &QShortcut::activated, fenster, tun);
    };
    befehl("Zwischenspeicher F4", "Zwischenspeicher", Qt::Key_F4, kopieren);
    befehl("Drucken F6", "Drucken", Qt::Key_F6, drucken);
    // Keeps the buttons at the top when a wrapped heading makes the row taller.
    knoepfe->addStretch(1);
    return knoepfe;
}

QLabel* UeberschriftMitKnoepfenAnlegen(QWidget* fenster, QVBoxLayout* spalte,
                                       const std::function<void()>& kopieren,
                                       const std::function<void()>& drucken) {
    auto* kopf = new QHBoxLayout;
    auto* ueberschrift = new QLabel;
    ueberschrift->setObjectName("Ueberschrift");
    ueberschrift->setWordWrap(true);
    ueberschrift->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ueberschrift->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kopf->addWidget(ueberschrift, 1);
    kopf->addLayout(KopierenUndDruckenAnlegen(fenster, kopieren, drucken));
    spalte->addLayout(kopf);
    return ueberschrift;
}

} // namespace zsf
