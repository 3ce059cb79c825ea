/*
 * Writes a print job to a QPrinter through a QPainter, in the printer's own pixels. A job runs
 * from BeginDoc over output and NewPage to EndDoc. Font and pen width live in members and reach
 * the painter only while it is active, so they can be set before the job begins. If the painter
 * cannot start, TextOut and LineTo draw nothing, but page number and pen position still advance.
 */
#include "qt/qt_druckflaeche.h"

#include "qt/qtext.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinter>

namespace zsf {

QtDruckflaeche::QtDruckflaeche(QPrinter& drucker) : drucker_(drucker) {
    schrift_.setStyleHint(QFont::Serif);
}

void QtDruckflaeche::Title(const std::string& titel) {
    drucker_.setDocName(QText(titel));
}

void QtDruckflaeche::Orientation(Druckausrichtung ausrichtung) {
    drucker_.setPageOrientation(ausrichtung == Druckausrichtung::Querformat
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
}

int QtDruckflaeche::PageWidth() const {
    return drucker_.width();
}

int QtDruckflaeche::PageHeight() const {
    return drucker_.height();
}

void QtDruckflaeche::BeginDoc() {
    seite_ = 1;
    geschrieben_ = maler_.begin(&drucker_);
    if (!geschrieben_)
        return;
    // A freshly begun painter has its own font and pen, so the stored ones must be applied again.
    maler_.setFont(schrift_);
    StiftSetzen();
}

void QtDruckflaeche::NewPage() {
    if (maler_.isActive())
        drucker_.newPage();
    ++seite_;
}

void QtDruckflaeche::EndDoc() {
    if (maler_.isActive())
        geschrieben_ = maler_.end() && drucker_.printerState() != QPrinter::Error;
}

void QtDruckflaeche::FontName(const std::string& name) {
    schrift_.setFamily(QText(name));
    if (maler_.isActive())
        maler_.setFont(schrift_);
}

void QtDruckflaeche::FontSize(int punkte) {
    schrift_.setPointSize(punkte);
    if (maler_.isActive())
        maler_.setFont(schrift_);
}

void QtDruckflaeche::PenWidth(int breite) {
    stiftbreite_ = breite;
    StiftSetzen();
}

void QtDruckflaeche::StiftSetzen() {
    if (maler_.isActive())
        maler_.setPen(QPen(Qt::black, stiftbreite_));
}

void QtDruckflaeche::TextOut(int x, int y, const std::string& text) {
    if (!maler_.isActive())
        return;
    NachZeichnungZuruecksetzen();
    // Measured for the printer, not the screen. `y` is the top of the text, but drawText wants the
    // baseline: y = 100 with an ascent of 40 draws at 140.
    const QFontMetrics masse(schrift_, &drucker_);
    maler_.drawText(x, y + masse.ascent(), QText(text));
}

int QtDruckflaeche::TextWidth(const std::string& text) {
    // Works before BeginDoc too, as it needs the printer and the font but no painter.
    return QFontMetrics(schrift_, &drucker_).horizontalAdvance(QText(text));
}

void QtDruckflaeche::MoveTo(int x, int y) {
    stift_ = QPoint(x, y);
}

void QtDruckflaeche::LineTo(int x, int y) {
    const QPoint ziel(x, y);
    if (maler_.isActive()) {
        NachZeichnungZuruecksetzen();
        maler_.drawLine(stift_, ziel);
    }
    // Moves even when nothing was drawn, so connected lines continue from the right point.
    stift_ = ziel;
}

Zeichenflaeche& QtDruckflaeche::Zeichnen() {
    // Set on handing out the surface, since what is drawn through it is not seen here and may
    // leave another font, pen or brush behind.
    gezeichnet_ = true;
    return zeichnung_;
}

// Runs before the next text or line and restores the state once, however much was drawn in
// between.
void QtDruckflaeche::NachZeichnungZuruecksetzen() {
    if (!gezeichnet_)
        return;
    gezeichnet_ = false;
    maler_.setFont(schrift_);
    StiftSetzen();
    maler_.setBrush(Qt::NoBrush);
}

std::unique_ptr<QPrinter> PdfDrucker(const std::filesystem::path& datei) {
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    // Goes through UTF-16 so that umlauts in the path survive on every platform.
    drucker->setOutputFileName(QString::fromStdU16String(datei.u16string()));
    drucker->setResolution(600);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    // With full page and no margins, the origin is the corner of the sheet, and A4 at 600 dpi
    // measures roughly 4960 by 7015 pixels.
    drucker->setFullPage(true);
    drucker->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return drucker;
}

} // namespace zsf
