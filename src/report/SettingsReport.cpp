/*
 * Prints the settings part of the check. It writes one line for each setting, with its value and
 * where it came from, then where the results are written, then each settings file with its state.
 * line joins the key, the value and originOf's wording. originOf names the file for file origins
 * and the option for command-line ones. The files come in the order startup::settingsFiles returns
 * them.
 */
#include "SettingsReport.h"

#include "platform/Log.h"
#include "records/Target.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace report {

namespace {

QString yesNo(bool on) { return on ? QStringLiteral("ja") : QStringLiteral("nein"); }

// option is used only for a command-line origin; file paths are printed with the platform's
// separators.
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
    // Reached only when kind holds a value outside the listed cases.
    return {};
}

void line(QTextStream &out, const char *key, const QString &value, const startup::Origin &origin, const char *option)
{
    out << "  " << key << " = " << value << " (" << originOf(origin, option) << ")\n";
}

// Checked in this order: missing, then a folder, then read permission. "gelesen" is judged from
// the file's state when the report runs, not from the loading itself.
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

// Where the results go, or that none are kept: a teacher who switches the
// record on sees here, before the first game, where the children's data lie.
void writeWhereResultsGo(QTextStream &out, const startup::Settings &settings)
{
    const records::Target &target = settings.recordTarget;
    // With recording off, the target is not described at all, only how to switch recording on.
    if (!settings.record.value) {
        out << QStringLiteral("  Ergebnisse: werden nicht aufgeschrieben (einschalten mit [Protokoll] Aktiv=ja "
                              "oder --protokoll)\n");
        return;
    }
    out << QStringLiteral("  Ergebnisse: werden aufgeschrieben in %1").arg(records::describe(target));
    // A keepDays of 0 or below is reported as never deleted automatically.
    if (target.keepDays > 0)
        out << QStringLiteral(", gelöscht nach %1 Tagen").arg(target.keepDays);
    else
        out << QStringLiteral(", nicht von selbst gelöscht");
    out << QStringLiteral(" (ansehen mit plimbaro --ergebnisse)\n");
}

} // namespace

void writeSettings(QTextStream &out, const startup::Settings &settings)
{
    out << QStringLiteral("Einstellungen, die gelten:\n");
    // An empty list name is shown as "keine"; any other goes through platform::printable.
    const QString list = settings.list.value.isEmpty() ? QStringLiteral("keine") : platform::printable(settings.list.value);
    line(out, "[Spiel] Liste", list, settings.list.origin, "--liste");
    line(out, "[Spiel] Sprechtempo", QString::number(settings.tempo.value), settings.tempo.origin, "--tempo");
    line(out, "[Spiel] Stumm", yesNo(settings.mute.value), settings.mute.origin, "--mute");
    line(out, "[Spiel] Vollbild", yesNo(settings.fullscreen.value), settings.fullscreen.origin, "--fullscreen");
    line(out, "[Protokoll] Aktiv", yesNo(settings.record.value), settings.record.origin, "--protokoll");
    writeWhereResultsGo(out, settings);
    out << QStringLiteral("Einstellungsdateien, die erste gilt vor den folgenden:\n");
    for (const startup::SettingsFile &file : startup::settingsFiles())
        out << "  " << QDir::toNativeSeparators(file.path) << ": " << fileState(file.path) << '\n';
}

} // namespace report
