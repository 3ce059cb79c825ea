/*
 * Carries the state of the form model's controls into Qt widgets, in one direction only. The free
 * functions copy captions, entries and flags, and the two classes add what a single call cannot
 * do: Radiogruppe keeps as many buttons as the model has items, and Ergebnisliste feeds a table
 * model and then fits fonts and column widths to it. Calls may be repeated at will, since entries,
 * line texts and lists that have not changed are left as they are.
 */
#include "qt/bindungen.h"

#include "qt/farbschema.h"
#include "qt/qtext.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace zsf {
// The blocker lasts to the end of the function, because clearing, filling and selecting would each
// emit index changes as if the selection had been altered by hand.
void Zeigen(QComboBox* widget, const ComboBox& modell) {
    const QSignalBlocker sperre(widget);
    QStringList eintraege;
    for (const auto& eintrag : modell.Items)
        eintraege << QText(eintrag);
    QStringList bisher;
    for (int i = 0; i < widget->count(); ++i)
        bisher << widget->itemText(i);
    // The entries are rebuilt only when they differ, as clearing also drops the selection. The
    // index is set afterwards in either case; -1 leaves nothing selected.
    if (bisher != eintraege) {
        widget->clear();
        widget->addItems(eintraege);
    }
    widget->setCurrentIndex(modell.ItemIndex);
    widget->setEnabled(modell.Enabled);
    widget->setVisible(modell.Visible);
    widget->setMaxVisibleItems(modell.DropDownCount);
    widget->setToolTip(QText(modell.Hint));
}

void Zeigen(QLabel* widget, const Label& modell) {
    widget->setText(QText(modell.Caption));
    widget->setVisible(modell.Visible);
}

void Zeigen(QLineEdit* widget, const Edit& modell) {
    const QSignalBlocker sperre(widget);
    // Setting a text moves the cursor to its end, so an equal text is not set again while someone
    // is typing.
    if (widget->text() != QText(modell.Text))
        widget->setText(QText(modell.Text));
    // A length of 0 sets no limit and leaves the widget's own in place.
    if (modell.MaxLength > 0)
        widget->setMaxLength(modell.MaxLength);
    widget->setEnabled(modell.Enabled);
}

void Zeigen(QGroupBox* widget, const GroupBox& modell) {
    widget->setTitle(QText(modell.Caption));
    widget->setEnabled(modell.Enabled);
    widget->setVisible(modell.Visible);
}

Radiogruppe::Radiogruppe(QWidget* eltern) : QGroupBox(eltern) {
    new QVBoxLayout(this);
    connect(&knoepfe_, &QButtonGroup::idClicked, this, &Radiogruppe::geklickt);
}

// Fits the number of buttons to the items first, then writes texts and selection. Surplus buttons
// go from the end, so the remaining ids stay 0 to n-1.
void Radiogruppe::Zeigen(const RadioGroup& modell) {
    setTitle(QText(modell.Caption));
    setEnabled(modell.Enabled);
    auto knoepfe = knoepfe_.buttons();
    while (knoepfe.size() > static_cast<int>(modell.Items.size())) {
        delete knoepfe.takeLast();
    }
    // The id is the item index that geklickt later reports: with two buttons and four items, the
    // new ones get ids 2 and 3.
    for (int i = static_cast<int>(knoepfe.size()); i < static_cast<int>(modell.Items.size()); ++i) {
        auto* knopf = new QRadioButton(this);
        layout()->addWidget(knopf);
        knoepfe_.addButton(knopf, i);
    }
    for (int i = 0; i < static_cast<int>(modell.Items.size()); ++i) {
        auto* knopf = knoepfe_.button(i);
        const QSignalBlocker sperre(knopf);
        knopf->setText(QText(modell.Items[static_cast<std::size_t>(i)]));
        knopf->setChecked(i == modell.ItemIndex);
    }
}

Ergebnisliste::Ergebnisliste(QWidget* eltern) : QTableView(eltern) {
    setModel(&zeilen_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setStyleSheet(QString("QTableView { background-color: %1; }")
                      .arg(FarbschemaFuer(QApplication::palette()).listenhintergrund.name()));
}

// Compares with the copy held by the table model and returns when nothing visible has changed,
// which keeps scroll position and selection. The first call always goes through, since an empty
// list would equal the empty copy and the font would never be set.
void Ergebnisliste::Zeigen(const ListView& modell) {
    const ListView& gezeigt = zeilen_.Liste();
    if (!erstesMal_ && modell.FontSize == gezeigt.FontSize && modell.Columns == gezeigt.Columns &&
        modell.Items == gezeigt.Items)
        return;
    erstesMal_ = false;

    setUpdatesEnabled(false);
    QFont schrift("Times New Roman");
    // Beyond these sizes a list is no longer readable, and the largest leave every cell blank;
    // the size stored in the configuration stays as it is.
    schrift.setPointSize(std::clamp(modell.FontSize > 0 ? modell.FontSize : 12, 6, 72));
    // Font and row height come before the column widths, which are measured with them. A size of 0
    // gives 12 points, 3 gives 6 and 100 gives 72.
    setFont(schrift);
    horizontalHeader()->setFont(schrift);
    QFont fett = schrift;
    fett.setBold(true);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 4);

    const Farbschema farben = FarbschemaFuer(QApplication::palette());
    zeilen_.Setzen(modell, {farben.geradeZeile, farben.ungeradeZeile, fett});
    // Reads the columns from the model's copy, so it has to follow Setzen.
    SpaltenbreitenSetzen();
    setUpdatesEnabled(true);
}

// A column's width is either a pixel count, 0 for hidden, or one of two special values that ask
// for a measured width. The branches test the special values before the plain pixel count.
void Ergebnisliste::SpaltenbreitenSetzen() {
    const auto& spalten = zeilen_.Liste().Columns;
    const bool zeilen = zeilen_.rowCount() > 0;
    for (int c = 0; c < static_cast<int>(spalten.size()); ++c) {
        const int breite = spalten[static_cast<std::size_t>(c)].Width;
        setColumnHidden(c, breite == 0);
        // Without rows a column fitted to its cells would cut its caption.
        if (breite == Spaltenbreite::kText && zeilen)
            setColumnWidth(c, std::max(sizeHintForColumn(c), 8));
        else if (breite == Spaltenbreite::kKopf || breite == Spaltenbreite::kText)
            // the header, and cells wider than it
            setColumnWidth(c,
                           std::max(horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c)));
        else if (breite > 0)
            setColumnWidth(c, breite);
    }
}

// Only tooltip requests are handled here. The text is measured against the cell less the margin on
// both sides: with a frame margin of 2, a cell 80 wide leaves 80 - 2 * 3 = 74 pixels.
bool Ergebnisliste::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(ereignis);
    const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    const QModelIndex zelle = indexAt(hilfe->pos());
    const QString text = zelle.data().toString();
    const int platz = visualRect(zelle).width() -
                      2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // The model supplies a font only for bold rows; the others are measured in the view's own
    // font.
    const QVariant fett = zelle.data(Qt::FontRole);
    const QFont schrift = fett.isValid() ? fett.value<QFont>() : font();
    if (zelle.isValid() && QFontMetrics(schrift).horizontalAdvance(text) > platz)
        QToolTip::showText(hilfe->globalPos(), text, viewport(), visualRect(zelle));
    else
        QToolTip::hideText();
    return true;
}

} // namespace zsf
