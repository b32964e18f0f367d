/*
 * Loads Qt's German catalogue from Qt's own translations folder and installs it. The translator is
 * parented to the application object, so it lives as long as that object does.
 */
#include "QtGerman.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace startup {

bool installQtGerman()
{
    // On a failed load the translator is deleted here, because it was never installed.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace startup
