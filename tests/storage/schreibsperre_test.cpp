/*
 * Checks that the write lock of a working directory shuts out other processes, can be held several
 * times within one process and ends with its last holder. The foreign process is a python3 child
 * that uses flock on Zsfleitung.sperre, so the tests need python3 and a POSIX shell.
 */
#include "storage/schreibsperre.h"
#include "support/saisonbauer.h"
#include "support/sperrhalter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zsf {
namespace {

using std::chrono_literals::operator""ms;

TEST(Schreibsperre, SchliesstAndereProzesseAusBisDieserStirbt) {
    test::Testverzeichnis dir;
    test::FremderSperrhalter fremder(dir.pfad());
    EXPECT_EQ(Schreibsperre::Holen(dir.pfad(), 300ms), nullptr);
    fremder.Toeten();
    EXPECT_NE(Schreibsperre::Holen(dir.pfad(), 300ms), nullptr);
}

TEST(Schreibsperre, GiltImSelbenProzessMehrfachUndEndetMitDemLetzten) {
    test::Testverzeichnis dir;
    auto aussen = Schreibsperre::Holen(dir.pfad(), 0ms);
    ASSERT_NE(aussen, nullptr);
    EXPECT_NE(Schreibsperre::Holen(dir.pfad(), 0ms), nullptr);
    aussen.reset();
    // Now free for another process: one that only tries once fails while a lock is held.
    const std::string versuch = "python3 -c \"import fcntl,sys; f=open(sys.argv[1],'a'); "
                                "fcntl.flock(f,fcntl.LOCK_EX|fcntl.LOCK_NB)\" '" +
                                (dir / "Zsfleitung.sperre").string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(versuch.c_str()), 0);
    // The named variable keeps the lock past this statement, so the same command that succeeded
    // above must now end with a nonzero status.
    const auto wieder = Schreibsperre::Holen(dir.pfad(), 0ms);
    EXPECT_NE(std::system(versuch.c_str()), 0);
}

} // namespace
} // namespace zsf
