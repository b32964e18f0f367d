#include "SettingsReport.h"

#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace report {

namespace {

QString yesNo(bool on) { return on ? QStringLiteral("ja") : QStringLiteral("nein"); }

QString originOf(const startup::Origin &origin, const char *option)
{
    switch (origin.kind) {
    case startup::Origin::Kind::Default:
        return QStringLiteral("Voreinstellung");
    case startup::Origin::Kind::MachineFile:
        return QStringLiteral("Rechner: ") + QDir::toNativeSeparators(origin.file);
    case startup::Origin::Kind::UserFile:
        return QStringLiteral("Benutzer: ") + QDir::toNativeSeparators(origin.file);
    case startup::Origin::Kind::CommandLine:
        return QStringLiteral("Befehlszeile: ") + QLatin1String(option);
    }
    return {};
}

void line(QTextStream &out, const char *key, const QString &value, const startup::Origin &origin, const char *option)
{
    out << "  " << key << " = " << value << " (" << originOf(origin, option) << ")\n";
}

QString fileState(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("fehlt");
    if (info.isDir())
        return QStringLiteral("ein Ordner, nicht gelesen");
    if (!info.isReadable())
        return QStringLiteral("keine Leserechte, nicht gelesen");
    return QStringLiteral("gelesen");
}

} // namespace

void writeSettings(QTextStream &out, const startup::Settings &settings)
{
    out << QStringLiteral("Einstellungen, die gelten:\n");
    const QString list = settings.list.value.isEmpty() ? QStringLiteral("keine") : platform::printable(settings.list.value);
    line(out, "[Spiel] Liste", list, settings.list.origin, "--liste");
    line(out, "[Spiel] Sprechtempo", QString::number(settings.tempo.value), settings.tempo.origin, "--tempo");
    line(out, "[Spiel] Stumm", yesNo(settings.mute.value), settings.mute.origin, "--mute");
    line(out, "[Spiel] Vollbild", yesNo(settings.fullscreen.value), settings.fullscreen.origin, "--fullscreen");
    line(out, "[Protokoll] Aktiv", yesNo(settings.record.value), settings.record.origin, "");
    out << QStringLiteral("Einstellungsdateien, die erste gilt vor den folgenden:\n");
    for (const startup::SettingsFile &file : startup::settingsFiles())
        out << "  " << QDir::toNativeSeparators(file.path) << ": " << fileState(file.path) << '\n';
}

} // namespace report
