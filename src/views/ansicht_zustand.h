#pragma once

namespace zsf {

struct Programmzustand;

// Loads the view state of discipline `nr` from Disznamen; without a row it stays as it was.
void AnsichtLaden(Programmzustand& z, int nr);

// Saves the view state of discipline `nr` into Disznamen, reporting a failure.
void AnsichtSpeichern(Programmzustand& z, int nr);

} // namespace zsf
