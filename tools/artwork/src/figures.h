// Figures and shapes shared by the scenes: figures.cpp, wizard.cpp and
// unicorn.cpp.
#pragma once

#include "common.h"

namespace art {

QPainterPath starPath(QPointF c, double outer, double inner, int points = 5, double turn = 0);
QPainterPath crescentPath(QPointF c, double r, double angleDeg);

// The ground under a skyline drawn from the scene's left edge to its right
// edge: the skyline closed along the bottom corners.
QPainterPath groundBelow(QPainterPath skyline);

struct WizardLook {
    QColor robe;
    QColor robeDark;
    QColor hat;
    bool starsAndMoons = false; // little yellow stars and moons on robe and hat
    bool walking = false;       // leaning forward, one foot ahead
    double wind = 0.0;          // how far cloak, beard and hat blow back
    bool facingLeft = false;
    bool staffStar = false;     // a star on top of the staff
};

// A friendly cartoon wizard standing on `feet`, `height` pixels tall.
void drawWizard(QPainter& p, QPointF feet, double height, const WizardLook& look);

// A small white unicorn with a golden horn and a rainbow mane, facing left.
void drawUnicorn(QPainter& p, QPointF feet, double height);

// Simple painted trees.
void drawPine(QPainter& p, QPointF foot, double height, const QColor& colour, Rng& rng);
void drawLeafTree(QPainter& p, QPointF foot, double height, const QColor& leaves,
                  double lean, Rng& rng);

} // namespace art
