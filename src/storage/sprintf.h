#pragma once

#include <string>

namespace zsf {

// printf-style formatting into a string; statement texts and display formats use it.
std::string Sprintf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace zsf
