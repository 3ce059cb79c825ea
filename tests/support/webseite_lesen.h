#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zsf::test {

// A table of an exported page as a reader sees it: header cells and rows of cells, in UTF-8,
// the references resolved, the text of a link without its tags.
struct Seitentabelle {
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;
    bool operator==(const Seitentabelle&) const = default;
};

std::vector<Seitentabelle> SeitentabellenLesen(const std::string& html);

// Per table of the page the rows below its header, and per cell where its link leads ("" for a
// cell without one).
std::vector<std::vector<std::vector<std::string>>> ZellverweiseLesen(const std::string& html);

// The text between the first `<tag>` and its end, references resolved.
std::string ElementText(const std::string& html, const std::string& tag);

// Every href of the page but those of data inside it ("data:...").
std::vector<std::string> Verweise(const std::string& html);

// The files below `ordner`, as relative paths with "/", the list of the export included.
std::vector<std::string> Dateien(const std::filesystem::path& ordner);

} // namespace zsf::test
