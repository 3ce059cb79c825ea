/*
 * Checks how menu captions of one level get distinct access keys, marked by "&".
 */
#include "views/zugriffstasten.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

TEST(Zugriffstasten, ErsterFreierBuchstabeJeEbene) {
    // D is taken, so "Drucken" gets r and "DRUCK", ignoring case, U; literal "&" is doubled.
    EXPECT_EQ(MitZugriffstasten({"Datei", "", "Drucken F6",
                                 "\xD6"
                                 "ffnen",
                                 "Daten & Co", "DRUCK", "123"}),
              (std::vector<std::string>{"&Datei", "", "D&rucken F6",
                                        "\xD6&"
                                        "ffnen",
                                        "D&aten && Co", "DR&UCK", "123"}));
}

} // namespace
} // namespace zsf
