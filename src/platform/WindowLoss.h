#pragma once
// A game window that the window system destroys (another program closing it
// by force, a crashed window manager's clean-up) is gone for good: Qt goes on
// without it, and a game waiting in that window would wait for ever. The
// watch tells the window; a window that cannot go on without its native
// window ends the game.
namespace platform {

// Watches the X server's notices of destroyed windows; does nothing on other
// window systems. Call once the application exists.
void watchForLostWindows();

} // namespace platform
