#pragma once
// The desktop colours the game's windows are drawn in, fixed to the classic
// light grey scheme the layouts were made with.
#include <QColor>

namespace platform {

inline const QColor kActiveBorder(212, 208, 200); // the splash screen's ground
inline const QColor kButtonFace(212, 208, 200);   // ground of an opaque label
inline const QColor kButtonText(0, 0, 0);         // text of a label
inline const QColor kHighlightText(255, 255, 255); // text on a dark ground

} // namespace platform
