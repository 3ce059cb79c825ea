#pragma once

#include <filesystem>

namespace zsf {

// The path of the running program's executable; empty when the system does not tell.
std::filesystem::path EigenesProgramm();

} // namespace zsf
