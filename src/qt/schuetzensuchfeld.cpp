/*
 * Searches for shooters while the user types and offers the hits in a list under the field. Every
 * text change runs Suchen, which stores the hits in treffer_ and refills the list, so a list row
 * serves as index into treffer_. The directory being searched is built from the database on first
 * need and kept until VerzeichnisVerwerfen drops it. The list belongs to the top-level window and
 * takes no focus: the field keeps it and steers the list from its own key handler.
 */
#include "qt/schuetzensuchfeld.h"

#include "qt/qtext.h"

#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace zsf {
namespace {

constexpr int kSichtbareZeilen = 12;
constexpr int kListenbreite = 460;
constexpr int kMindestbreite = 80;
constexpr int kAbstandZuDenMenues = 8;

QString Treffertext(const Suchtreffer& treffer) {
    QString text = QText(treffer.name) + QString::fromUtf8(" – ") + QText(treffer.verein) +
                   QString::fromUtf8(" – Passnummer ") + QString::number(treffer.passnr);
    if (!treffer.aktiv)
        text += " (nicht aktiv)";
    return text;
}

} // namespace

Schuetzensuchfeld::Schuetzensuchfeld(const Datenbank& db,
                                     std::function<void(const Suchtreffer&)> oeffnen,
                                     QWidget* eltern)
    : QLineEdit(eltern), db_(db), oeffnen_(std::move(oeffnen)) {
    setObjectName("Schuetzensuche");
    setPlaceholderText(QString::fromUtf8("Schütze, Passnummer oder Verein suchen"));
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, &Schuetzensuchfeld::Suchen);
}

// Drops the directory and its hits but leaves the typed text alone; the next change of a non-blank
// text builds a new directory.
void Schuetzensuchfeld::VerzeichnisVerwerfen() {
    verzeichnis_.reset();
    treffer_.clear();
    ListeSchliessen();
}

void Schuetzensuchfeld::NebenMenues(int menuebreite, int hoehe) {
    menuebreite_ = menuebreite;
    hoechstensHoch_ = hoehe;
    // Tells the layout that sizeHint has changed, as it would otherwise keep the old size.
    updateGeometry();
}

QSize Schuetzensuchfeld::sizeHint() const {
    const QSize standard = QLineEdit::sizeHint();
    // Room for the frame and the clear button beside the text.
    int breite = std::max(standard.width(), fontMetrics().horizontalAdvance(placeholderText()) +
                                                3 * standard.height());
    // The field takes what the menus leave over, between the minimum and the wished width. With a
    // parent of 1000 and menus of 700 that is 292 if at least as much is wished for; with menus of
    // 950 it is 80.
    if (menuebreite_ > 0 && parentWidget() != nullptr)
        breite = std::clamp(parentWidget()->width() - menuebreite_ - kAbstandZuDenMenues,
                            kMindestbreite, breite);
    return {breite, std::min(standard.height(), hoechstensHoch_)};
}

QSize Schuetzensuchfeld::minimumSizeHint() const {
    return QLineEdit::minimumSizeHint().boundedTo({kMindestbreite, hoechstensHoch_});
}

void Schuetzensuchfeld::Suchen(const QString& text) {
    // Blank input closes the list without building the directory.
    if (text.trimmed().isEmpty()) {
        treffer_.clear();
        ListeSchliessen();
        return;
    }
    if (!verzeichnis_)
        verzeichnis_.emplace(db_);
    treffer_ = verzeichnis_->Suchen(Cp1252Text(text), kHoechstensTreffer);
    ListeZeigen();
}

void Schuetzensuchfeld::ListeZeigen() {
    // The field may have moved to another top-level window since the last search; the list then
    // has to be made anew as a child of that one.
    if (liste_ == nullptr || liste_->parentWidget() != window()) {
        delete liste_;
        liste_ = new QListWidget(window());
        liste_->setObjectName("Suchtreffer");
        // If a click could give the list the focus, the field would lose it and focusOutEvent
        // would hide the list before the click was handled.
        liste_->setFocusPolicy(Qt::NoFocus);
        liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(liste_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* eintrag) { Oeffnen(liste_->row(eintrag)); });
    }
    liste_->clear();
    if (treffer_.empty()) {
        liste_->hide();
        return;
    }
    for (const auto& treffer : treffer_)
        liste_->addItem(Treffertext(treffer));
    // No row is preselected, so the first Down goes from -1 to row 0.
    liste_->setCurrentRow(-1);
    Platzieren();
    liste_->raise();
    liste_->show();
}

void Schuetzensuchfeld::ListeSchliessen() {
    if (liste_ != nullptr)
        liste_->hide();
}

bool Schuetzensuchfeld::ListeOffen() const {
    return liste_ != nullptr && liste_->isVisible();
}

// Below the field, its right edge at the field's (the field sits at the right of the menu bar),
// within the window.
void Schuetzensuchfeld::Platzieren() {
    const QWidget* fenster = liste_->parentWidget();
    const QPoint unten = mapTo(fenster, QPoint(width(), height()));
    const int breite = std::min(std::max(width(), kListenbreite), fenster->width());
    // Right edges line up: a list 460 wide under a field ending at 1190 starts at 730. The width
    // was limited to the window's before, so the upper bound cannot be negative.
    const int x = std::clamp(unten.x() - breite, 0, fenster->width() - breite);
    const int zeilen = std::min(liste_->count(), kSichtbareZeilen);
    // Beyond twelve rows the list scrolls, and it is cut off at the lower edge of the window.
    const int hoehe = std::min(zeilen * liste_->sizeHintForRow(0) + 2 * liste_->frameWidth(),
                               fenster->height() - unten.y());
    liste_->setGeometry(x, unten.y(), breite, hoehe);
}

void Schuetzensuchfeld::Oeffnen(int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(treffer_.size()))
        return;
    // A copy, because the callback may end up changing treffer_, for instance through
    // VerzeichnisVerwerfen, and a reference would then dangle.
    const Suchtreffer treffer = treffer_[static_cast<std::size_t>(zeile)];
    ListeSchliessen();
    oeffnen_(treffer);
}

void Schuetzensuchfeld::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        if (treffer_.empty())
            break;
        // With the list closed, say after Escape, the first arrow key just brings it back without
        // selecting a row.
        if (!ListeOffen()) {
            ListeZeigen();
            return;
        }
        const int schritt = ereignis->key() == Qt::Key_Down ? 1 : -1;
        liste_->setCurrentRow(std::clamp(liste_->currentRow() + schritt, 0, liste_->count() - 1));
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (treffer_.empty())
            break;
        // With no row selected, or with the list closed, Return opens the first hit.
        Oeffnen(ListeOffen() ? std::max(liste_->currentRow(), 0) : 0);
        return;
    case Qt::Key_Escape:
        // Escape is used up only while the list is open; otherwise it goes on to the line edit.
        if (!ListeOffen())
            break;
        ListeSchliessen();
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(ereignis);
}

void Schuetzensuchfeld::focusOutEvent(QFocusEvent* ereignis) {
    ListeSchliessen();
    QLineEdit::focusOutEvent(ereignis);
}

void Schuetzensuchfeld::moveEvent(QMoveEvent* ereignis) {
    QLineEdit::moveEvent(ereignis);
    // The list is a child of the window, not of the field, so it has to be moved along by hand.
    if (ListeOffen())
        Platzieren();
}

void Schuetzensuchfeld::resizeEvent(QResizeEvent* ereignis) {
    QLineEdit::resizeEvent(ereignis);
    if (ListeOffen())
        Platzieren();
}

} // namespace zsf
