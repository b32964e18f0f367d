/*
 * Installs, on X11 only, a native event filter that checks each xcb event for a DestroyNotify. It
 * matches the destroyed window id against every loaded Form among the top-level widgets that has a
 * native window. A match is logged, and the form's lostToWindowSystem is queued on the event loop.
 * The filter never consumes an event, so Qt still sees every one.
 */
#include "WindowLoss.h"

#include "Form.h"
#include "Log.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTimer>

#include <xcb/xcb.h>

namespace platform {

namespace {

class LostWindowFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // Masking off the high bit, which marks an event sent by another client, lets such events
        // count too.
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
        // A window the game unloads is destroyed too: only a loaded one counts.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<Form *>(widget);
            // WA_WState_Created limits the comparison to forms that have a native window, and so
            // have an id to compare.
            if (form && !form->isUnloaded() && form->testAttribute(Qt::WA_WState_Created)
                && xcb_window_t(form->internalWinId()) == gone) {
                qCWarning(lcWindow).noquote() << "destroyed by the window system:" << form->formName();
                // Outside the filter: the answer may end the program.
                QTimer::singleShot(0, form, [form] { form->lostToWindowSystem(); });
            }
        }
        return false;
    }
};

} // namespace

void watchForLostWindows()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // A function-local static, so the installed filter lives until the end of the program.
    static LostWindowFilter filter;
    qApp->installNativeEventFilter(&filter);
}

} // namespace platform
