#pragma once

#include "views/steuerelemente.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

namespace zsf {

// The rows of a result list as Qt's views read them, turned into Qt's texts only for the cells
// that are drawn or measured: the list's columns with their captions and alignments, the rows
// shaded alternately, bold where flagged. Holds its own copy of the list, so that a view never
// reads a list that changes under it.
class Ergebnismodell : public QAbstractTableModel {
public:
    struct Aussehen {
        QColor geradeZeile;
        QColor ungeradeZeile;
        QFont fett;
    };

    void Setzen(const ListView& liste, const Aussehen& aussehen);
    const ListView& Liste() const { return liste_; }

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& zelle, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    const std::string* Text(int zeile, int spalte) const;

    ListView liste_;
    Aussehen aussehen_;
};

} // namespace zsf
