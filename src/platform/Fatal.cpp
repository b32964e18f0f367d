#include "Fatal.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace platform {

GameError::GameError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString GameError::message() const { return QString::fromStdString(what()); }

void fatalError(const QString &message)
{
    std::fprintf(stderr, "Plimbaro: %s\n", qUtf8Printable(message));
    std::fflush(stderr);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Plimbaro"), message, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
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
        fatalError(QStringLiteral("Ein unerwarteter Fehler ist aufgetreten:\n%1")
                       .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        fatalError(QStringLiteral("Ein unerwarteter Fehler ist aufgetreten."));
    }
}

} // namespace platform
