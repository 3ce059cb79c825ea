#pragma once

class QApplication;

namespace zsf {

// Before the application object: a private runtime directory where the session has none (as
// for root without a login session), so that Qt has no reason to warn about it.
void LaufzeitverzeichnisSichern();

// The application's names for the desktop and Qt's own German texts for its dialogs; without
// the translations installed the dialogs stay in English.
void AnwendungEinrichten(QApplication& app);

} // namespace zsf
