/*
 * Checks that Windows-1252 text put on the clipboard arrives as Unicode, first through Qt in the
 * same process, then through a foreign program on a real X server. For the second check the test
 * binary starts itself again as clipboard owner, xclip reads from it, and a file tells the owner
 * to stop. Where Xvfb or xclip is missing, that part is skipped.
 */
#include "qt/qt_zwischenablage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace zsf {
namespace {

// Windows-1252 bytes: umlauts, sharp s, the euro sign (0x80), tabs and "\r\n" line ends.
const std::string kText = "Kreis M\xFChlbach\r\nSch\xFCtze\tRei\xDF\t\x80 5\r\n";
// Byte 0x80 tells Windows-1252 from Latin-1: here it must become "€", there it would be a control
// character.
const QString kUnicode = QString::fromUtf8("Kreis Mühlbach\r\nSchütze\tReiß\t€ 5\r\n");

TEST(QtZwischenablage, ErsetztDenInhaltDurchDenTextInUnicode) {
    auto* ablage = QGuiApplication::clipboard();
    ablage->setText("alter Inhalt");
    QtZwischenablage().TextSetzen(kText);
    EXPECT_EQ(ablage->text(), kUnicode);
    // An empty text must also replace the old one; the comparison holds for a null and for an
    // empty string.
    QtZwischenablage().TextSetzen("");
    EXPECT_EQ(ablage->text(), QString());
}

// Run by the test below as a program of its own on an X server: puts the text on the clipboard
// and serves it until the reader is done.
TEST(QtZwischenablage, DientDemXServer) {
    const QString ende = qEnvironmentVariable("ZSF_ZWISCHENABLAGE_ENDE");
    if (ende.isEmpty())
        GTEST_SKIP() << "runs only as the server of XclipLiestDenTextVomXServer";
    QtZwischenablage().TextSetzen(kText);
    // std::endl flushes, otherwise the word could sit in the buffer while the parent waits for it.
    std::cout << "bereit" << std::endl;
    QElapsedTimer uhr;
    uhr.start();
    // On X11 the owner hands out the text on request, so events must be processed. The 20 seconds
    // end the process if the file never comes.
    while (!QFile::exists(ende) && uhr.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QString Programm(const char* name) {
    return QStandardPaths::findExecutable(name);
}

TEST(QtZwischenablage, XclipLiestDenTextVomXServer) {
    if (Programm("Xvfb").isEmpty() || Programm("xclip").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xclip";
    QProcess xserver;
    // With -displayfd 1 the server picks a free display and writes its number to standard output:
    // "99\n" becomes ":99" below.
    xserver.start(Programm("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp"});
    if (!xserver.waitForReadyRead(10000))
        GTEST_SKIP() << "Xvfb did not start";
    const QString anzeige = ":" + QString::fromLatin1(xserver.readLine()).trimmed();

    QTemporaryDir verzeichnis;
    const QString ende = verzeichnis.filePath("ende");
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("DISPLAY", anzeige);
    umgebung.insert("QT_QPA_PLATFORM", "xcb");
    umgebung.insert("ZSF_ZWISCHENABLAGE_ENDE", ende);
    QProcess dienst;
    dienst.setProcessEnvironment(umgebung);
    dienst.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=QtZwischenablage.DientDemXServer"});
    QByteArray ausgabe;
    // Output comes in pieces, with the test runner's own lines first, so it is collected until the
    // word appears.
    while (!ausgabe.contains("bereit") && dienst.waitForReadyRead(10000))
        ausgabe += dienst.readAllStandardOutput();
    ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();

    QProcess leser;
    leser.setProcessEnvironment(umgebung);
    leser.start(Programm("xclip"), {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    ASSERT_TRUE(leser.waitForFinished(10000));
    EXPECT_EQ(leser.readAllStandardOutput(), kUnicode.toUtf8());

    // Creating the empty file is the signal to stop; the X server goes last, after its client.
    QFile(ende).open(QIODevice::WriteOnly);
    EXPECT_TRUE(dienst.waitForFinished(10000));
    xserver.terminate();
    xserver.waitForFinished(10000);
}

} // namespace
} // namespace zsf
