#pragma once

#include "auswertung/schuetzensuche.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QListWidget;

namespace zsf {

class Datenbank;

// The field that finds a shooter. While the user types, up to 50 hits drop down in a list below
// the field; the arrow keys move in it, Enter or a click opens the chosen hit (Enter without a
// choice the first), Escape closes the list. The list lies over the window's other widgets and
// never takes the focus, so typing goes on in the field.
class Schuetzensuchfeld : public QLineEdit {
    Q_OBJECT
public:
    static constexpr std::size_t kHoechstensTreffer = 50;

    // `oeffnen` receives the hit the user opens.
    Schuetzensuchfeld(const Datenbank& db, std::function<void(const Suchtreffer&)> oeffnen,
                      QWidget* eltern = nullptr);

    // The shooters are read anew at the next search: the working database was replaced.
    void VerzeichnisVerwerfen();

    // The field sits in the corner of a menu bar whose menus take `menuebreite` pixels and are
    // `hoehe` pixels high: it takes only the room beside them, so that no menu is pushed out of
    // sight, and is never taller, so that the bar keeps its height.
    void NebenMenues(int menuebreite, int hoehe);
    // Wide enough for the placeholder text, where there is room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Suchen(const QString& text);
    void Oeffnen(int zeile);
    void ListeZeigen();
    void ListeSchliessen();
    bool ListeOffen() const;
    void Platzieren();

    const Datenbank& db_;
    std::function<void(const Suchtreffer&)> oeffnen_;
    // Read on the first search, since most sessions never search.
    std::optional<Schuetzenverzeichnis> verzeichnis_;
    std::vector<Suchtreffer> treffer_;
    int menuebreite_ = 0;
    int hoechstensHoch_ = QWIDGETSIZE_MAX;
    // Belongs to the window, over whose widgets it lies.
    QPointer<QListWidget> liste_;
};

} // namespace zsf
