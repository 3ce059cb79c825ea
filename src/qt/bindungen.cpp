#include "qt/bindungen.h"

#include "qt/qtext.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zsf {
namespace {

Qt::Alignment Ausrichten(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Zentriert:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Ausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Ausrichtung::Links:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

void Zeigen(QComboBox* widget, const ComboBox& modell) {
    const QSignalBlocker sperre(widget);
    QStringList eintraege;
    for (const auto& eintrag : modell.Items)
        eintraege << QText(eintrag);
    QStringList bisher;
    for (int i = 0; i < widget->count(); ++i)
        bisher << widget->itemText(i);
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
    if (widget->text() != QText(modell.Text))
        widget->setText(QText(modell.Text));
    if (modell.MaxLength > 0)
        widget->setMaxLength(modell.MaxLength);
    widget->setEnabled(modell.Enabled);
}

Radiogruppe::Radiogruppe(QWidget* eltern) : QGroupBox(eltern) {
    new QVBoxLayout(this);
    connect(&knoepfe_, &QButtonGroup::idClicked, this, &Radiogruppe::geklickt);
}

void Radiogruppe::Zeigen(const RadioGroup& modell) {
    setTitle(QText(modell.Caption));
    setEnabled(modell.Enabled);
    auto knoepfe = knoepfe_.buttons();
    while (knoepfe.size() > static_cast<int>(modell.Items.size())) {
        delete knoepfe.takeLast();
    }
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

Ergebnisliste::Ergebnisliste(QWidget* eltern) : QTableWidget(eltern) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setStyleSheet("QTableWidget { background-color: #F0F0F0; }");
}

void Ergebnisliste::Zeigen(const ListView& modell) {
    if (!erstesMal_ && modell.FontSize == gezeigt_.FontSize && modell.Columns == gezeigt_.Columns &&
        modell.Items == gezeigt_.Items)
        return;
    erstesMal_ = false;
    gezeigt_ = modell;

    setUpdatesEnabled(false);
    QFont schrift("Times New Roman");
    schrift.setPointSize(modell.FontSize > 0 ? modell.FontSize : 12);
    setFont(schrift);
    QFont fett = schrift;
    fett.setBold(true);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 4);

    const int spalten = static_cast<int>(modell.Columns.size());
    clear();
    setColumnCount(spalten);
    setRowCount(static_cast<int>(modell.Items.size()));
    for (int c = 0; c < spalten; ++c) {
        const auto& spalte = modell.Columns[static_cast<std::size_t>(c)];
        auto* kopf = new QTableWidgetItem(QText(spalte.Caption));
        kopf->setTextAlignment(Ausrichten(spalte.Alignment));
        setHorizontalHeaderItem(c, kopf);
    }
    for (int r = 0; r < rowCount(); ++r) {
        const auto& eintrag = modell.Items[static_cast<std::size_t>(r)];
        const QColor hintergrund(r % 2 == 0 ? 0xE0E0E0 : 0xF0F0F0);
        for (int c = 0; c < spalten; ++c) {
            const std::string* text = nullptr;
            if (c == 0)
                text = &eintrag.Caption;
            else if (c - 1 < static_cast<int>(eintrag.SubItems.size()))
                text = &eintrag.SubItems[static_cast<std::size_t>(c - 1)];
            auto* zelle = new QTableWidgetItem(text != nullptr ? QText(*text) : QString());
            zelle->setBackground(hintergrund);
            zelle->setTextAlignment(
                Ausrichten(modell.Columns[static_cast<std::size_t>(c)].Alignment));
            if (eintrag.Fett)
                zelle->setFont(fett);
            setItem(r, c, zelle);
        }
    }
    SpaltenbreitenSetzen();
    setUpdatesEnabled(true);
}

void Ergebnisliste::SpaltenbreitenSetzen() {
    for (int c = 0; c < columnCount(); ++c) {
        const int breite = gezeigt_.Columns[static_cast<std::size_t>(c)].Width;
        setColumnHidden(c, breite == 0);
        if (breite == Spaltenbreite::kText)
            setColumnWidth(c, std::max(sizeHintForColumn(c), 8));
        else if (breite == Spaltenbreite::kKopf) // the header, and cells wider than it
            setColumnWidth(c,
                           std::max(horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c)));
        else if (breite > 0)
            setColumnWidth(c, breite);
    }
}

} // namespace zsf
