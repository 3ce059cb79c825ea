#pragma once

#include "platform/dateidialoge.h"
#include "platform/druckdialog.h"
#include "platform/fensterdialoge.h"
#include "platform/httpklient.h"
#include "platform/mauszeiger.h"
#include "platform/meldungen.h"
#include "platform/zwischenablage.h"

namespace zsf {

// The seams through which the core reaches the platform.
struct Plattform {
    Meldungen& meldungen;
    Mauszeiger& mauszeiger;
    Dateidialoge& dateidialoge;
    Druckdialog& druckdialog;
    Zwischenablage& zwischenablage;
    HttpKlient& http;
    Fensterdialoge& fensterdialoge;
};

} // namespace zsf
