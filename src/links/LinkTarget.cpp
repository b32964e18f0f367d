/*
 * Keeps the fixed link targets and turns them into URLs. openLink passes each URL to a replaceable
 * opener, a function-local static that falls back to QDesktopServices while it is empty, and logs
 * when opening fails.
 */
#include "LinkTarget.h"

#include "platform/Log.h"

#include <QDesktopServices>

namespace links {

namespace {
UrlOpener &urlOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

QString collegeWebAddress() { return QStringLiteral("www.berufskolleg-velmor.example"); }
QString schoolWebAddress() { return QStringLiteral("www.grundschule-tarnholt.example"); }
QString contactMailAddress() { return QStringLiteral("brisko@bk-velmor.example"); }
QString contactMailTarget() { return QStringLiteral("mailto:") + contactMailAddress(); }

QUrl urlForTarget(const QString &target)
{
    // QUrl would read "www.x.example" as a relative path, not as a host.
    if (!target.contains(u':'))
        return QUrl(QStringLiteral("http://") + target, QUrl::StrictMode);
    // A target with a colon, such as "mailto:x@y", is taken as a complete URL just as it is
    // written.
    return QUrl(target, QUrl::StrictMode);
}

bool openLink(const QString &target)
{
    const QUrl url = urlForTarget(target);
    // An empty std::function tests false, so setting an empty opener hands links back to the
    // desktop.
    const bool opened = urlOpener() ? urlOpener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        qCWarning(lcLinks).noquote() << "could not open" << target;
    return opened;
}

void setUrlOpener(UrlOpener opener) { urlOpener() = std::move(opener); }

} // namespace links
