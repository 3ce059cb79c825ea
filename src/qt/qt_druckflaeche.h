#pragma once

#include "platform/druckflaeche.h"
#include "qt/qt_zeichenflaeche.h"

#include <QFont>
#include <QPainter>

#include <filesystem>
#include <memory>

class QPrinter;

namespace zsf {

// The print surface on a QPrinter (paper or PDF): device units of the printer, texts placed by
// the top-left corner of their line, sizes in points. The painter lives from BeginDoc to EndDoc.
class QtDruckflaeche : public Druckflaeche {
public:
    explicit QtDruckflaeche(QPrinter& drucker);

    void Title(const std::string& titel) override;
    void Orientation(Druckausrichtung ausrichtung) override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PageNumber() const override { return seite_; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void FontName(const std::string& name) override;
    void FontSize(int punkte) override;
    void PenWidth(int breite) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    Zeichenflaeche& Zeichnen() override;

    // The last job could be drawn and handed on.
    bool Geschrieben() const { return geschrieben_; }

private:
    void StiftSetzen();
    // After a chart the painter gets the page's font and pen back.
    void NachZeichnungZuruecksetzen();

    QPrinter& drucker_;
    QPainter maler_;
    QtZeichenflaeche zeichnung_{maler_};
    bool gezeichnet_ = false;
    QFont schrift_;
    int stiftbreite_ = 1;
    QPoint stift_;
    int seite_ = 0;
    bool geschrieben_ = false;
};

// A printer that writes a PDF file on A4 paper: the whole sheet is the page, 600 units per inch.
std::unique_ptr<QPrinter> PdfDrucker(const std::filesystem::path& datei);

} // namespace zsf
