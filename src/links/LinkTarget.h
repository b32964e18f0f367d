#pragma once
// Opening the fixed web and mail addresses of the splash screen's link
// controls. Everything that leaves the program goes through openLink().
#include <QString>
#include <QUrl>
#include <functional>

namespace links {

// The targets: the two web addresses are host names written without a
// scheme, the mail target is "mailto:" followed by the contact address.
QString collegeWebAddress();  // "www.berufskolleg-velmor.example"
QString schoolWebAddress();   // "www.grundschule-tarnholt.example"
QString contactMailAddress(); // "brisko@bk-velmor.example"
QString contactMailTarget();  // "mailto:brisko@bk-velmor.example"

// The address a target is opened at: a target without a scheme is a web
// page, opened as http://.
QUrl urlForTarget(const QString &target);

// Hands the target to the desktop. When nothing can open it the child sees
// nothing happen; the log names the target. Returns whether it was opened.
bool openLink(const QString &target);

// Tests put their own opener in place of the desktop's (an empty function
// restores it).
using UrlOpener = std::function<bool(const QUrl &)>;
void setUrlOpener(UrlOpener opener);

} // namespace links
