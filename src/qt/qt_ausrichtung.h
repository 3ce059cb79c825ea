#pragma once

#include "views/steuerelemente.h"

#include <Qt>

namespace zsf {

// A column's alignment as Qt aligns a cell, vertically centred.
inline Qt::Alignment QtAusrichtung(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Zentriert:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Ausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Ausrichtung::Links:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace zsf
