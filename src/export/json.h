#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zsf {

// Writes a JSON text (RFC 8259, UTF-8) as it goes, setting the commas itself: texts come in
// Windows-1252, control characters as on the pages.
class JsonSchreiber {
public:
    JsonSchreiber& Objekt(); // opens {
    JsonSchreiber& Liste();  // opens [
    JsonSchreiber& Ende();   // closes what was opened last
    // The name of the next value of the object being written (ASCII).
    JsonSchreiber& Name(std::string_view name);
    JsonSchreiber& Text(std::string_view cp1252);
    JsonSchreiber& Zahl(long long zahl);
    // A number as `IstJsonZahl` accepts it, written as it is: "1626.50" keeps its digits.
    JsonSchreiber& Zahltext(std::string_view zahl);
    JsonSchreiber& Nichts(); // null

    // The text, once every object and list is closed.
    std::string Fertig() const { return text_ + "\n"; }

private:
    void Wert();

    std::string text_;
    // Per open object or list: its closing bracket, and whether nothing is in it yet.
    std::vector<std::pair<char, bool>> offen_;
    bool nachName_ = false;
};

// Whether `text` is a number of JSON: "-", digits without a leading zero, a decimal part.
bool IstJsonZahl(std::string_view text);

} // namespace zsf
