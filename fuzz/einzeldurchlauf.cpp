// Runs a fuzz target over the files and directories it is given, once per file, where no
// fuzzing engine is linked: CI replays the seed corpus this way.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

void Durchlaufen(const std::filesystem::path& datei) {
    std::ifstream strom(datei, std::ios::binary);
    const std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(strom), {}};
    std::printf("%s\n", datei.string().c_str());
    LLVMFuzzerTestOneInput(daten.data(), daten.size());
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad(argv[i]);
        if (std::filesystem::is_directory(pfad)) {
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad))
                if (eintrag.is_regular_file())
                    Durchlaufen(eintrag.path());
        } else {
            Durchlaufen(pfad);
        }
    }
}
