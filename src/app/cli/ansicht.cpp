/*
 * Renders the active tab as lines of text. AnsichtBefehl creates a headless platform and a program
 * state, lets AuswahlBefehlStarten apply the call to them and prints what AnsichtZeilen returns.
 * AnsichtZeilen picks the controls by the active page index and then adds the lists that
 * GezeigteListen names for the form; a Listing gathers both in the order of the calls.
 */
#include "app/cli/ansicht.h"

#include "app/cli/auswahl.h"
#include "app/cli/auswahlbefehl.h"
#include "app/cli/befehle.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "storage/steuerzeichen.h"
#include "views/gezeigte_listen.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// An index outside the items gives an empty text instead of an access out of range; with three
// items, 0 to 2 are valid and -1 is not.
template <typename Auswahlelement> std::string GewaehlterText(const Auswahlelement& a) {
    const bool vorhanden = a.ItemIndex >= 0 && a.ItemIndex < static_cast<int>(a.Items.size());
    return SteuerzeichenErsetzen(vorhanden ? a.Items[a.ItemIndex] : "");
}

class Listing {
public:
    void Steuerelement(const char* name, const ComboBox& c) {
        // A hidden combo box leaves no line at all, whereas radio groups and edits are written
        // without asking whether they are visible.
        if (c.Visible)
            zeilen_.push_back(Sprintf("# %s\t%d\t", name, c.ItemIndex) + GewaehlterText(c));
    }
    void Steuerelement(const char* name, const RadioGroup& g) {
        zeilen_.push_back(Sprintf("# %s\t%d\t", name, g.ItemIndex) + GewaehlterText(g));
    }
    // An edit has no item index.
    void Steuerelement(const char* name, const Edit& e) {
        // The second tab stays although the index is empty, so the text is the third field here
        // too.
        zeilen_.push_back(Sprintf("# %s\t\t", name) + SteuerzeichenErsetzen(e.Text));
    }

    void Liste(const ListView& liste) {
        // The first list finds 0 and gets no empty line; the second finds 1 and gets one before
        // its captions.
        if (listen_++ > 0)
            zeilen_.emplace_back();
        // Determined once per list, so the captions and the rows have the same columns in the same
        // order.
        const auto gezeigt = GezeigteSpalten(liste);
        zeilen_.push_back(Zeile(gezeigt, [&](std::size_t s) { return liste.Columns[s].Caption; }));
        for (const auto& item : liste.Items)
            zeilen_.push_back(Zeile(gezeigt, [&](std::size_t s) { return Zelltext(item, s); }));
    }

    // Callable on an rvalue only, because it gives the collected lines away.
    std::vector<std::string> Zeilen() && { return std::move(zeilen_); }

private:
    // Joins the cells of the given columns, where `zelle` turns a column index into its text.
    // Control characters are replaced cell by cell before the separators are added, so the
    // separating tabs survive.
    template <typename Zelle>
    static std::string Zeile(const std::vector<std::size_t>& spalten, Zelle zelle) {
        std::string zeile;
        for (std::size_t i = 0; i < spalten.size(); ++i)
            zeile += (i > 0 ? "\t" : "") + SteuerzeichenErsetzen(zelle(spalten[i]));
        return zeile;
    }

    std::vector<std::string> zeilen_;
    int listen_ = 0;
};

} // namespace

std::vector<std::string> AnsichtZeilen(const TForm1& f) {
    Listing l;
    switch (f.PageControl1.ActivePageIndex) {
    case 0:
        l.Steuerelement("RadioGroup1", f.RadioGroup1);
        l.Steuerelement("ComboBoxSortart", f.ComboBoxSortart);
        break;
    case 1:
        l.Steuerelement("RadioGroupMschErgSortart", f.RadioGroupMschErgSortart);
        l.Steuerelement("ComboBoxDurchgangnr", f.ComboBoxDurchgangnr);
        l.Steuerelement("ComboBoxMklRingErg", f.ComboBoxMklRingErg);
        break;
    case 2:
        l.Steuerelement("RadioGroup2", f.RadioGroup2);
        l.Steuerelement("ComboBoxDgnr", f.ComboBoxDgnr);
        l.Steuerelement("ComboBoxMklEErg", f.ComboBoxMklEErg);
        l.Steuerelement("ComboBoxMinErgAnz", f.ComboBoxMinErgAnz);
        l.Steuerelement("EditMinErgRinge", f.EditMinErgRinge);
        break;
    case 3:
        l.Steuerelement("RadioGroupKlergSortart", f.RadioGroupKlergSortart);
        l.Steuerelement("ComboBoxDgnrKlerg", f.ComboBoxDgnrKlerg);
        l.Steuerelement("ComboBoxMklKlerg", f.ComboBoxMklKlerg);
        l.Steuerelement("ComboBoxMinErgAnzKl", f.ComboBoxMinErgAnzKl);
        break;
    case 4:
        l.Steuerelement("ComboBoxVrVereine", f.ComboBoxVrVereine);
        l.Steuerelement("ComboBoxVrEa", f.ComboBoxVrEa);
        break;
    // Any other page index writes no control line; the lists below are still added.
    default:
        break;
    }
    for (const ListView* liste : GezeigteListen(f))
        l.Liste(*liste);
    return std::move(l).Zeilen();
}

int AnsichtBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    // Declared before the state that uses its platform, so it is destroyed after it.
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    // A status other than 0 becomes the command's result, and no line of the view is printed.
    if (const int status = AuswahlBefehlStarten(aufruf, ausgabe, {}, z))
        return status;
    for (const auto& zeile : AnsichtZeilen(z.Form1))
        ausgabe.Zeile(zeile);
    return 0;
}

} // namespace zsf
