// The usable area straight from the X server: the root window, less what
// the window manager keeps for its panels (_NET_WORKAREA), as Qt's X
// platform takes it for a single screen. Where the root window holds more
// than one monitor, the answer is Qt's.
#include "ScreenArea.h"

#include <QByteArray>
#include <QList>
#include <QRect>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace scaling {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    const auto reply =
        own(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, name.size(), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Where Qt would not draw at its basic scale, or not on X at all, the
// answer is Qt's own: these settings change its scale or its platform.
bool qtMayDifferFromX()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb")
        return true;
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE").contains("wayland"))
        return true;
    for (const char *variable : {"QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_USE_PHYSICAL_DPI",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        if (qEnvironmentVariableIsSet(variable))
            return true;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY");
}

// A desktop at 150 % tells Qt through its settings daemon (XSETTINGS) or
// the Xft.dpi resource; Qt then reads it at start.
bool desktopHasItsOwnScale(xcb_connection_t *connection, const xcb_screen_t *screen, int number)
{
    const xcb_atom_t settings = atom(connection, "_XSETTINGS_S" + QByteArray::number(number));
    if (settings != XCB_ATOM_NONE) {
        const auto owner =
            own(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, settings), nullptr));
        if (!owner || owner->owner != XCB_WINDOW_NONE)
            return true;
    }
    const auto resources = own(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16),
        nullptr));
    if (!resources)
        return true;
    const QByteArray text(static_cast<const char *>(xcb_get_property_value(resources.get())),
                          xcb_get_property_value_length(resources.get()));
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("Xft.dpi:") && line.mid(8).trimmed().toInt() != 96)
            return true;
    }
    return false;
}

// Whether the root window is one monitor. With more (a laptop and a
// whiteboard side by side) the board belongs on the primary one, which Qt's
// own look finds; so does a server whose monitors cannot be asked.
bool rootIsOneMonitor(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return true; // no monitors but the screen
    const auto version = own(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 5))
        return false;
    const auto monitors = own(
        xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, screen->root, true), nullptr));
    if (!monitors)
        return false;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        if (it.data->x != 0 || it.data->y != 0 || it.data->width != screen->width_in_pixels
            || it.data->height != screen->height_in_pixels)
            return false;
    }
    return true;
}

// The window manager's work area (the first of its desktops, as Qt reads
// it) within the root window; the whole root window without one.
QRect workArea(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    const QRect root(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const xcb_atom_t name = atom(connection, "_NET_WORKAREA");
    if (name == XCB_ATOM_NONE)
        return root;
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, screen->root, name, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
        return root;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const QRect area = QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3])) & root;
    return area.isEmpty() ? root : area;
}

} // namespace

std::optional<ScreenArea> usableScreenAreaFromX(double systemScale)
{
    if (qtMayDifferFromX())
        return std::nullopt;
    int number = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &number),
                                                                                 &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < number && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem || desktopHasItsOwnScale(connection.get(), screens.data, number)
        || !rootIsOneMonitor(connection.get(), screens.data))
        return std::nullopt;
    const QSize pixels = workArea(connection.get(), screens.data).size();
    return ScreenArea{QSizeF(pixels) / systemScale, pixels};
}

} // namespace scaling
