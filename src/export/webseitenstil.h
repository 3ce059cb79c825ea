#pragma once

#include <string>

namespace zsf {

// The one style sheet of the site, beside index.html; every page links it relatively, so that
// the folder works from disk and from any web host.
inline constexpr const char* kStildatei = "stil.css";

// The style sheet (UTF-8): light and dark, the charts' colours in both, narrow screens first with
// the columns of class "n" hidden below tablet width, sticky table headers, and print without
// navigation.
const std::string& Webseitenstil();

} // namespace zsf
