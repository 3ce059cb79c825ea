#pragma once

#include <string>

namespace zsf::test {

// The number of a process that has ended: a writer that was killed.
long long BeendeterProzess();

// The name of a temporary file beside `ziel` as a writer with process number `prozess` gives it,
// for `endung`, with the random part `zufall`.
std::string Temporaername(const std::string& ziel, const std::string& endung, long long prozess,
                          const std::string& zufall = "0123456789abcdef");

} // namespace zsf::test
