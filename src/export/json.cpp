/*
 * Appends JSON to one string while a stack of open brackets remembers whether each level is still
 * empty. Names and values alike pass through Wert, which sets the commas, so a caller only keeps
 * the order: a name before each value in an object, and one Ende per opening.
 */
#include "export/json.h"

#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "storage/steuerzeichen.h"

namespace zsf {

// In {"a":1,"b":2} the 1 follows a name and gets no comma, while "b" does, being the second entry.
void JsonSchreiber::Wert() {
    if (nachName_) {
        nachName_ = false;
        return;
    }
    if (!offen_.empty()) {
        if (!offen_.back().second)
            text_ += ',';
        offen_.back().second = false;
    }
}

JsonSchreiber& JsonSchreiber::Objekt() {
    Wert();
    text_ += '{';
    offen_.emplace_back('}', true);
    return *this;
}

JsonSchreiber& JsonSchreiber::Liste() {
    Wert();
    text_ += '[';
    offen_.emplace_back(']', true);
    return *this;
}

// Needs an open object or list, since the stack must not be empty here.
JsonSchreiber& JsonSchreiber::Ende() {
    text_ += offen_.back().first;
    offen_.pop_back();
    return *this;
}

JsonSchreiber& JsonSchreiber::Name(std::string_view name) {
    Text(name);
    text_ += ':';
    // Set only after Text, whose own call of Wert would otherwise use the flag up.
    nachName_ = true;
    return *this;
}

JsonSchreiber& JsonSchreiber::Text(std::string_view cp1252) {
    Wert();
    text_ += '"';
    for (const char c : Utf8SteuerzeichenErsetzen(Utf8(cp1252))) {
        if (c == '"' || c == '\\')
            text_ += '\\';
        text_ += c;
    }
    text_ += '"';
    return *this;
}

JsonSchreiber& JsonSchreiber::Zahl(long long zahl) {
    Wert();
    text_ += Sprintf("%lld", zahl);
    return *this;
}

JsonSchreiber& JsonSchreiber::Zahltext(std::string_view zahl) {
    Wert();
    text_ += zahl;
    return *this;
}

JsonSchreiber& JsonSchreiber::Nichts() {
    Wert();
    text_ += "null";
    return *this;
}

bool IstJsonZahl(std::string_view text) {
    const auto ziffern = [&](std::size_t ab) {
        std::size_t ende = ab;
        while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9')
            ++ende;
        return ende;
    };
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const auto ganz = ziffern(i);
    // "0" and "-0.5" pass; "-" has no digits and "01" a leading zero.
    if (ganz == i || (text[i] == '0' && ganz > i + 1))
        return false;
    if (ganz == text.size())
        return true;
    if (text[ganz] != '.')
        return false;
    const auto bruch = ziffern(ganz + 1);
    // "1." fails for want of decimals, "1.5e3" for what follows them.
    return bruch > ganz + 1 && bruch == text.size();
}

} // namespace zsf
