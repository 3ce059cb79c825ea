#pragma once

#include <string>

namespace zsf {

class Zeichenflaeche;

enum class Druckausrichtung { Hochformat, Querformat };

// The printer and its canvas, with exactly what the printouts use. Coordinates are device units
// of the printer, x to the right and y downwards from the top-left corner of the printable page;
// a text placed at (x, y) has its top-left corner there. Texts are Windows-1252 bytes, font
// sizes points. Title and orientation are set before BeginDoc; the page number is 1 on the first
// page of a job.
class Druckflaeche {
public:
    virtual ~Druckflaeche() = default;

    virtual void Title(const std::string& titel) = 0;
    virtual void Orientation(Druckausrichtung ausrichtung) = 0;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int PageNumber() const = 0;

    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;

    virtual void FontName(const std::string& name) = 0;
    virtual void FontSize(int punkte) = 0;
    virtual void PenWidth(int breite) = 0;

    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0; // in the current font
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0; // a straight line with the pen, then the new position

    // The page as a canvas for charts, in the same units, between BeginDoc and EndDoc. It keeps
    // its own font and pen: after drawing on it, the page's font and pen are as before.
    virtual Zeichenflaeche& Zeichnen() = 0;
};

} // namespace zsf
