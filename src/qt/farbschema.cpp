/*
 * Derives the list and warning colours from the palette. Colours that may stand too close to their
 * counterpart are shifted by Abgesetzt, which measures with Kontrast after each step.
 */
#include "qt/farbschema.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace zsf {
namespace {

constexpr double kMindestkontrast = 4.5;

// The relative luminance of the WCAG, 0 for black and 1 for white: each channel is made linear
// before the weights apply, which add up to 1.
double Leuchtdichte(const QColor& farbe) {
    const auto linear = [](double kanal) {
        return kanal <= 0.03928 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) +
           0.0722 * linear(farbe.blueF());
}

// `farbe` moved towards `ziel` in small steps until it stands apart from `text`.
QColor Abgesetzt(QColor farbe, const QColor& text, const QColor& ziel) {
    // Each step covers a fifth of the remaining way, so after 20 steps about 1 % is left (0.8^20).
    // The limit ends the loop even where the target colour itself lacks contrast.
    for (int schritt = 0; schritt < 20 && Kontrast(farbe, text) < kMindestkontrast; ++schritt)
        farbe = QColor::fromRgbF(farbe.redF() + (ziel.redF() - farbe.redF()) * 0.2f,
                                 farbe.greenF() + (ziel.greenF() - farbe.greenF()) * 0.2f,
                                 farbe.blueF() + (ziel.blueF() - farbe.blueF()) * 0.2f);
    return farbe;
}

} // namespace

double Kontrast(const QColor& a, const QColor& b) {
    const double hell = std::max(Leuchtdichte(a), Leuchtdichte(b));
    const double dunkel = std::min(Leuchtdichte(a), Leuchtdichte(b));
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (hell + 0.05) / (dunkel + 0.05);
}

Farbschema FarbschemaFuer(const QPalette& palette) {
    const QColor fenster = palette.color(QPalette::Window);
    const QColor fenstertext = palette.color(QPalette::WindowText);
    const QColor text = palette.color(QPalette::Text);
    const QColor listengrund = palette.color(QPalette::Base);
    // Equal lightness counts as a light palette.
    if (fenstertext.lightnessF() <= fenster.lightnessF())
        return {QColor(0xF0F0F0), QColor(0xE0E0E0), QColor(0xF0F0F0), QColor(0x808080),
                Abgesetzt(QColor(0xB03000), listengrund, text)};

    const QColor schwarz(Qt::black);
    Farbschema farben;
    // Backgrounds move towards black, away from the light text; the foreground colours below move
    // towards the text colour.
    farben.listenhintergrund = Abgesetzt(listengrund, text, schwarz);
    farben.geradeZeile = Abgesetzt(palette.color(QPalette::AlternateBase), text, schwarz);
    farben.ungeradeZeile = farben.listenhintergrund;
    farben.leiterzeile = Abgesetzt(palette.color(QPalette::PlaceholderText), fenster, fenstertext);
    farben.warnung = Abgesetzt(QColor(0xFF9050), listengrund, text);
    return farben;
}

} // namespace zsf
