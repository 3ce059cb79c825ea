/*
 * Serves its own copy of a result list to Qt's views as a flat table. Setzen swaps in a new list
 * and look; the views then pull counts, cells and headings through the overrides, which convert
 * text and alignment on request. Column 0 is an item's Caption, column n its SubItems[n - 1].
 */
#include "qt/ergebnismodell.h"

#include "qt/qt_ausrichtung.h"
#include "qt/qtext.h"

#include <QBrush>

namespace zsf {
void Ergebnismodell::Setzen(const ListView& liste, const Aussehen& aussehen) {
    // The reset encloses both assignments, so that attached views drop their old indexes and read
    // the new counts.
    beginResetModel();
    liste_ = liste;
    aussehen_ = aussehen;
    endResetModel();
}

int Ergebnismodell::rowCount(const QModelIndex& eltern) const {
    // Only the root has rows; a valid parent is a cell, and cells have no children.
    return eltern.isValid() ? 0 : static_cast<int>(liste_.Items.size());
}

int Ergebnismodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(liste_.Columns.size());
}

const std::string* Ergebnismodell::Text(int zeile, int spalte) const {
    const auto& eintrag = liste_.Items[static_cast<std::size_t>(zeile)];
    if (spalte == 0)
        return &eintrag.Caption;
    // An item may hold fewer SubItems than the list has columns: with two, column 3 gives nullptr,
    // which data turns into an empty text.
    if (spalte - 1 < static_cast<int>(eintrag.SubItems.size()))
        return &eintrag.SubItems[static_cast<std::size_t>(spalte - 1)];
    return nullptr;
}

QVariant Ergebnismodell::data(const QModelIndex& zelle, int rolle) const {
    if (!zelle.isValid() || zelle.row() >= rowCount() || zelle.column() >= columnCount())
        return {};
    switch (rolle) {
    case Qt::DisplayRole: {
        const std::string* text = Text(zelle.row(), zelle.column());
        return text != nullptr ? QText(*text) : QString();
    }
    case Qt::TextAlignmentRole:
        // as an int, the form in which Qt's views and headers read it
        return QtAusrichtung(liste_.Columns[static_cast<std::size_t>(zelle.column())].Alignment)
            .toInt();
    case Qt::BackgroundRole:
        return QBrush(zelle.row() % 2 == 0 ? aussehen_.geradeZeile : aussehen_.ungeradeZeile);
    case Qt::FontRole:
        // Other rows return an empty variant, leaving the view its own font.
        if (liste_.Items[static_cast<std::size_t>(zelle.row())].Fett)
            return aussehen_.fett;
        break;
    default:
        break;
    }
    return {};
}

QVariant Ergebnismodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= columnCount())
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    const auto& spalte = liste_.Columns[static_cast<std::size_t>(abschnitt)];
    if (rolle == Qt::DisplayRole)
        return QText(spalte.Caption);
    if (rolle == Qt::TextAlignmentRole)
        return QtAusrichtung(spalte.Alignment).toInt();
    return {};
}

} // namespace zsf
