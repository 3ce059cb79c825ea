#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace zsf {

struct Programmzustand;
struct TForm1;
struct ComboBox;
struct RadioGroup;
class Ergebnisliste;
class Radiogruppe;

// The main window: shows the form model `Form1` of the program state and calls the core's
// handlers when the user acts, then shows the model again.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(Programmzustand& z);

    // Shows the whole form model in the widgets.
    void Abgleichen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void MenueAnlegen();
    QWidget* KopfleisteAnlegen();
    QWidget* MannschaftstabellenAnlegen();
    QWidget* MannschaftsergebnisseAnlegen();
    QWidget* EinzelergebnisseAnlegen();
    QWidget* KlassenergebnisseAnlegen();
    QWidget* VereinsergebnisseAnlegen();
    // The tab controls call their handlers.
    void ReiterVerbinden();
    void Verbinden(QComboBox* widget, ComboBox TForm1::*modell, void (*handler)(Programmzustand&));
    void Verbinden(Radiogruppe* widget, RadioGroup TForm1::*modell,
                   void (*handler)(Programmzustand&));
    // Runs a handler of the core and shows the model afterwards.
    void Behandeln(const std::function<void()>& handler);

    Programmzustand& z_;
    bool gezeigt_ = false;

    QComboBox* comboBoxDisz_ = nullptr;
    QLabel* labelWettkampfleiter_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QLabel* statusPanel0_ = nullptr;
    QLabel* statusPanel1_ = nullptr;

    QAction *datenbankffnen1_ = nullptr, *downloadF21_ = nullptr, *datenspeichernunter1_ = nullptr,
            *programmbeenden1_ = nullptr, *druckenF61_ = nullptr, *zwischenspeicherF41_ = nullptr,
            *schrift1_ = nullptr, *url1_ = nullptr, *info1_ = nullptr;

    Radiogruppe* radioGroup1_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* comboBoxSortart_ = nullptr;
    Ergebnisliste* listViewMschTabelle_ = nullptr;

    Radiogruppe* radioGroupMschErgSortart_ = nullptr;
    QLabel *label4_ = nullptr, *label10_ = nullptr, *labelTermin_ = nullptr;
    QComboBox *comboBoxDurchgangnr_ = nullptr, *comboBoxMklRingErg_ = nullptr;
    Ergebnisliste* listViewSAMschErg_ = nullptr;

    Radiogruppe* radioGroup2_ = nullptr;
    QLabel *label1_ = nullptr, *label2_ = nullptr, *label5_ = nullptr, *label6_ = nullptr;
    QComboBox *comboBoxDgnr_ = nullptr, *comboBoxMklEErg_ = nullptr, *comboBoxMinErgAnz_ = nullptr;
    QLineEdit* editMinErgRinge_ = nullptr;
    Ergebnisliste* listViewEErg_ = nullptr;

    Radiogruppe* radioGroupKlergSortart_ = nullptr;
    QLabel *label9_ = nullptr, *label8_ = nullptr, *label12_ = nullptr;
    QComboBox *comboBoxDgnrKlerg_ = nullptr, *comboBoxMklKlerg_ = nullptr,
              *comboBoxMinErgAnzKl_ = nullptr;
    QWidget* groupBoxAgbGrenze_ = nullptr;
    QWidget* panel8_ = nullptr;
    Ergebnisliste *listViewMergKlerg_ = nullptr, *listViewEErgKleerg_ = nullptr;

    QLabel* label15_ = nullptr;
    QComboBox *comboBoxVrVereine_ = nullptr, *comboBoxVrEa_ = nullptr;
    Ergebnisliste* listViewVErg_ = nullptr;
};

} // namespace zsf
