#pragma once

#include "qt/ergebnismodell.h"
#include "views/steuerelemente.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QTableView>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace zsf {

// Generic bindings: each shows one control of a form model in its widget. Showing never calls
// back into the handlers (the widgets' signals are blocked meanwhile).
void Zeigen(QComboBox* widget, const ComboBox& modell);
void Zeigen(QLabel* widget, const Label& modell);
void Zeigen(QLineEdit* widget, const Edit& modell);
void Zeigen(QGroupBox* widget, const GroupBox& modell);

// A radio group; `geklickt` receives the item index the user chose.
class Radiogruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit Radiogruppe(QWidget* eltern = nullptr);
    void Zeigen(const RadioGroup& modell);

signals:
    void geklickt(int index);

private:
    QButtonGroup knoepfe_;
};

// A report-style result list: read-only, grid lines, headers that do not react to clicks,
// "Times New Roman", rows shaded E0E0E0 (even) and F0F0F0 (odd), bold rows where flagged. Tab
// leaves the list; a cell too narrow for its text shows the whole text as its tooltip.
class Ergebnisliste : public QTableView {
    Q_OBJECT
public:
    explicit Ergebnisliste(QWidget* eltern = nullptr);
    void Zeigen(const ListView& modell);

protected:
    bool viewportEvent(QEvent* ereignis) override;

private:
    void SpaltenbreitenSetzen();
    Ergebnismodell zeilen_;
    bool erstesMal_ = true;
};

} // namespace zsf
