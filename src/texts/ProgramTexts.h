#pragma once
// What the game tells a teacher about itself, in German: a scale that does
// not fit the screen, and an error nobody expected.
#include <QSize>
#include <QString>

namespace texts {

QString scaleLowered(double asked, QSize screen, double taken);
QString unexpectedError(const QString &what); // `what` may be empty

} // namespace texts
