#pragma once
// Keeps a game window out of the desktop's taskbar and pager: a child clicks
// through the game's windows, not through a list of them.
class QWidget;

namespace platform {

// Call as the window is shown. Does nothing on a window system other than X11.
void keepOutOfTaskbar(QWidget *window);

} // namespace platform
