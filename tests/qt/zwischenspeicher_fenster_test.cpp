/*
 * Runs the program with the real Qt platform, fills its database with one class and one team, and
 * triggers the F4 action of the main window. The system clipboard must then hold the discipline
 * and the team instead of the old text.
 */
#include "qt/hauptfenster.h"
#include "qt/qt_plattform.h"
#include "support/saisonbauer.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace zsf {
namespace {

// F4 in the real window replaces what the system clipboard held with the active tab's text.
TEST(FensterZwischenablage, F4ErsetztDenInhalt) {
    test::Testverzeichnis dir;
    QtPlattform plattform;
    Programmzustand z(plattform.plattform());
    ProgrammStarten(z, dir.pfad());
    {
        // The builder's block ends before the window is made from the finished data.
        test::Saisonbauer s(z.db);
        s.Disziplin(0, "Luftgewehr", "2026/27")
            .Klasse(0, 1, "Kreisliga", 2)
            .Verein(1, "SV M\xFChl");
        s.Mannschaft(0, 1, 1, 1, 1);
    }
    QGuiApplication::clipboard()->setText("alter Inhalt");
    Hauptfenster fenster(z);
    fenster.show();
    fenster.findChild<QAction*>("ZwischenspeicherF41")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(text.contains("alter Inhalt"));
    EXPECT_TRUE(text.contains("Luftgewehr"));
    // Byte 0xFC arrives as "ü", and team number 1 as "I".
    EXPECT_TRUE(text.contains(QString("SV Mühl I")));
    fenster.close();
}

} // namespace
} // namespace zsf
