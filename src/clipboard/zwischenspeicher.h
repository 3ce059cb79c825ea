#pragma once

namespace zsf {

struct Programmzustand;

// "Zwischenspeicher F4": builds the text of the active tab from the choices its controls hold
// and puts it on the clipboard, replacing what was there (the empty text when there is none).
void ZwischenspeicherF41Click(Programmzustand& z);

} // namespace zsf
