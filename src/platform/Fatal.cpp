#include "Fatal.h"

#include "Form.h"

#include "texts/ProgramTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
// The window in front: the innermost modal one, else the active one; none
// when no game window is showing.
QWidget *topGameWindow()
{
    for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        auto *form = qobject_cast<Form *>(w);
        if (w && w->isVisible() && !(form && form->isUnloaded()))
            return w;
    }
    return nullptr;
}
} // namespace

GameError::GameError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString GameError::message() const { return QString::fromStdString(what()); }

void fatalError(const QString &message)
{
    std::fprintf(stderr, "Plimbaro: %s\n", qUtf8Printable(message));
    std::fflush(stderr);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // A window unloaded just before (the name entry screen, say) must not
        // end the program under the message's feet.
        Form::setQuitWhenLastUnloaded(false);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Plimbaro"), message, QMessageBox::Ok, topGameWindow());
        box.setTextFormat(Qt::PlainText);
        // Owned by the top game window, the message stays in front of it
        // under a window manager; on top of everything else as well.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        box.raise();
        box.activateWindow();
        box.exec();
    }
    // The windows and their nested modal loops are in an unknown state now:
    // leave at once rather than unwind through them.
    std::_Exit(EXIT_FAILURE);
}

void runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const GameError &e) {
        fatalError(e.message());
    } catch (const std::exception &e) {
        fatalError(texts::unexpectedError(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        fatalError(texts::unexpectedError(QString()));
    }
}

} // namespace platform
