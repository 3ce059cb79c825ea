#pragma once

#include <string>
#include <vector>

namespace zsf {

// Controls of a window as plain data. Texts are Windows-1252 bytes. The Qt layer shows them
// through a few generic bindings; handlers and builders change them.

struct Label {
    std::string Caption;
    bool Visible = true;
};

struct Edit {
    std::string Text;
    int MaxLength = 0; // 0: no limit
    bool Enabled = true;
};

struct ComboBox {
    std::vector<std::string> Items;
    int ItemIndex = -1; // -1: nothing selected
    bool Enabled = true;
    bool Visible = true;
    int DropDownCount = 8;
    std::string Hint;

    void Clear() {
        Items.clear();
        ItemIndex = -1;
    }
    // Selects `index`, or nothing when the index is outside the list.
    void Auswaehlen(int index) {
        ItemIndex = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1;
    }
};

struct RadioGroup {
    std::string Caption;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Enabled = true;
};

struct RadioButton {
    std::string Caption;
    bool Checked = false;
    bool Visible = true;
};

struct GroupBox {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
};

struct Panel {
    int Height = 0;
};

enum class Ausrichtung { Links, Zentriert, Rechts };

// Width of a list column: a number of pixels (0 hides it), or fitted to the cells' text or to
// the header.
struct Spaltenbreite {
    static constexpr int kText = -1;
    static constexpr int kKopf = -2;
};

struct ListColumn {
    std::string Caption;
    Ausrichtung Alignment = Ausrichtung::Links;
    int Width = 50; // pixels, Spaltenbreite::kText or Spaltenbreite::kKopf
    bool operator==(const ListColumn&) const = default;
};

struct ListItem {
    std::string Caption;
    std::vector<std::string> SubItems;
    bool Fett = false;
    bool operator==(const ListItem&) const = default;
};

// A report-style list: read-only, grid lines, headers that do not react to clicks.
struct ListView {
    std::vector<ListColumn> Columns;
    std::vector<ListItem> Items;
    int FontSize = 18;
    bool Fokus = false; // the builder gave it the input focus

    ListItem& Add() { return Items.emplace_back(); }
};

struct MenuItem {
    std::string Caption;
    bool Enabled = true;
    std::string ShortCut; // "F2", "F4", "F6" or empty
    std::string Hint;
};

struct PageControl {
    std::vector<std::string> Tabs;
    int ActivePageIndex = 0;
};

struct StatusBar {
    std::string Panel0;
    std::string Panel1;
};

} // namespace zsf
