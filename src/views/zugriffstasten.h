#pragma once

#include <string>
#include <vector>

namespace zsf {

// The captions of one menu level with an "&" before the letter that opens each item together
// with Alt: the first letter A-Z of the caption, in either case, that no earlier item of the
// level has taken. An "&" of the caption itself is doubled; a caption without a free letter
// gets none. Otherwise the captions stay as they are.
std::vector<std::string> MitZugriffstasten(const std::vector<std::string>& beschriftungen);

} // namespace zsf
