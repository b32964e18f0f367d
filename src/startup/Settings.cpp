/*
 * Builds the settings in force by laying INI files, then the command line, over the defaults held
 * in Settings. settingsFiles lists the candidate files strongest first, and readSettings walks
 * that list backwards. Each FileReader therefore writes over what a weaker file left in the one
 * shared Settings, and the command line comes last. Each value is parsed by a small reader that
 * gives an empty optional on bad text. take then keeps the earlier value and its origin and adds a
 * German warning, and logWarnings later writes those warnings to the plimbaro.settings log
 * category.
 */
#include "Settings.h"

#include "Program.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcSettings, "plimbaro.settings")

namespace startup {

namespace {

// The words a teacher may write for yes and no; "true" and "false" too,
// as other programs' files have them.
std::optional<bool> readSwitch(const QString &text)
{
    // The text is trimmed and lowercased first, so " JA " counts as yes. Any word outside these
    // eight gives none, and the caller warns.
    const QString word = text.trimmed().toLower();
    for (const char *yes : {"ja", "true", "1", "an"})
        if (word == QLatin1String(yes))
            return true;
    for (const char *no : {"nein", "false", "0", "aus"})
        if (word == QLatin1String(no))
            return false;
    return std::nullopt;
}

// A value as written in the file: Qt reads "110,5" as a list, joined again
// so that the warning shows what the teacher wrote.
QString writtenValue(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

// Two spellings lead to PostgreSQL; anything else gives none, so take keeps the earlier kind.
std::optional<records::Target::Kind> readDatabaseKind(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"sqlite")
        return records::Target::Kind::SQLite;
    if (word == u"postgresql" || word == u"postgres")
        return records::Target::Kind::PostgreSQL;
    return std::nullopt;
}

template <int Least, int Most>
std::optional<int> wholeNumberIn(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Both ends are inclusive. With <1, 65535>, " 5432 " gives 5432, while "0", "70000" and "abc"
    // give none.
    if (!ok || number < Least || number > Most)
        return std::nullopt;
    return number;
}

// Reads one settings file into the shared Settings. Every value it takes carries this file's
// origin, and every warning starts with this file's path.
class FileReader {
public:
    FileReader(const SettingsFile &file, Settings *settings)
        : m_origin{file.kind, file.path}, m_settings(settings)
    {
    }

    void read()
    {
        const QFileInfo info(m_origin.file);
        // A file that does not exist is passed over without a warning; only a file that exists but
        // cannot be used adds one.
        if (!info.exists())
            return;
        if (info.isDir()) {
            warn(QStringLiteral("ist ein Ordner, keine Datei; nicht gelesen."));
            return;
        }
        if (!info.isReadable()) {
            warn(QStringLiteral("keine Leserechte; nicht gelesen."));
            return;
        }
        // A format error reported here stops the whole file, so none of its values are taken.
        const QSettings file(m_origin.file, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            warn(QStringLiteral("kein lesbares INI-Format; nicht gelesen."));
            return;
        }
        // The list name is only trimmed and is not checked here. An empty value still replaces a
        // weaker file's name.
        if (const auto text = textOf(file, "Spiel/Liste"))
            m_settings->list = {text->trimmed(), m_origin};
        // With the shown constants this reads "eine ganze Zahl von 80 bis 180".
        const QString tempoRule = QStringLiteral("eine ganze Zahl von %1 bis %2").arg(kSlowestTempo).arg(kFastestTempo);
        take(file, "Spiel/Sprechtempo", &m_settings->tempo, readTempo, tempoRule);
        const QString switchRule = QStringLiteral("ja oder nein");
        take(file, "Spiel/Stumm", &m_settings->mute, readSwitch, switchRule);
        take(file, "Spiel/Vollbild", &m_settings->fullscreen, readSwitch, switchRule);
        take(file, "Protokoll/Aktiv", &m_settings->record, readSwitch, switchRule);
        readRecordTarget(file);
    }

private:
    void readRecordTarget(const QSettings &file)
    {
        records::Target &target = m_settings->recordTarget;
        // The target's fields carry no origin. A throwaway Setting wraps the kind only so that
        // take can be used, and only its value is copied back. A missing or bad value leaves the
        // earlier kind in place.
        Setting<records::Target::Kind> kind{target.kind, {}};
        take(file, "Protokoll/Datenbank", &kind, readDatabaseKind, QStringLiteral("sqlite oder postgresql"));
        target.kind = kind.value;
        // These texts are taken trimmed and unchecked. A key that is present but empty sets the
        // field to empty text.
        if (const auto text = textOf(file, "Protokoll/Datei"))
            target.file = text->trimmed();
        if (const auto text = textOf(file, "Protokoll/Host"))
            target.host = text->trimmed();
        if (const auto text = textOf(file, "Protokoll/Name"))
            target.database = text->trimmed();
        if (const auto text = textOf(file, "Protokoll/Benutzer"))
            target.user = text->trimmed();
        if (const auto text = textOf(file, "Protokoll/Passwortdatei"))
            target.passwordFile = text->trimmed();
        Setting<int> port{target.port, {}};
        take(file, "Protokoll/Port", &port, wholeNumberIn<1, 65535>, QStringLiteral("eine ganze Zahl von 1 bis 65535"));
        target.port = port.value;
        Setting<int> days{target.keepDays, {}};
        // 0 is allowed and, as the rule text says, means never.
        take(file, "Protokoll/LoeschenNachTagen", &days, wholeNumberIn<0, 36500>,
             QStringLiteral("eine Zahl von Tagen, 0 für nie"));
        target.keepDays = days.value;
    }

    // Gives none only when the key is absent. An absent key therefore never warns, while a present
    // value that fails its reader does.
    static std::optional<QString> textOf(const QSettings &file, const char *key)
    {
        const QString name = QLatin1String(key);
        if (!file.contains(name))
            return std::nullopt;
        return writtenValue(file.value(name));
    }

    template <typename T, typename Reader>
    void take(const QSettings &file, const char *key, Setting<T> *setting, Reader reader, const QString &rule)
    {
        const std::optional<QString> text = textOf(file, key);
        if (!text)
            return;
        if (const std::optional<T> value = reader(*text)) {
            *setting = {*value, m_origin};
            return;
        }
        // "Protokoll/Port" splits into group "Protokoll" and name "Port", so a bad value reads
        // "[Protokoll] Port=abc gilt nicht (erlaubt ist …)". The text is passed through
        // platform::printable first.
        const QString group = QString::fromLatin1(key).section(u'/', 0, 0);
        const QString name = QString::fromLatin1(key).section(u'/', 1);
        warn(QStringLiteral("[%1] %2=%3 gilt nicht (erlaubt ist %4); die Zeile wird übergangen.")
                 .arg(group, name, platform::printable(*text), rule));
    }

    void warn(const QString &what)
    {
        m_settings->warnings << m_origin.file + QStringLiteral(": ") + what;
    }

    Origin m_origin;
    Settings *m_settings;
};

} // namespace

QList<SettingsFile> settingsFiles()
{
    // The first location is the user's own (XDG_CONFIG_HOME), the rest the
    // machine's (XDG_CONFIG_DIRS), each as strong as it is early.
    const QString name = QStringLiteral("/") + programName() + QStringLiteral("/") + programName()
                         + QStringLiteral(".conf");
    QList<SettingsFile> files;
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString path = folders.at(i) + name;
        // A folder listed twice yields one entry, kept at its first and strongest place. Only
        // index 0 counts as the user's file.
        if (std::none_of(files.cbegin(), files.cend(), [&](const SettingsFile &f) { return f.path == path; }))
            files.append({path, i == 0 ? Origin::Kind::UserFile : Origin::Kind::MachineFile});
    }
    return files;
}

Settings readSettings(const CommandLine &line)
{
    Settings settings;
    // The weakest first, each stronger file over it.
    const QList<SettingsFile> files = settingsFiles();
    // Reading runs from weakest to strongest. If the machine's file says Sprechtempo=100 and the
    // user's says 140, 100 is set first and then overwritten by 140.
    for (auto file = files.crbegin(); file != files.crend(); ++file)
        FileReader(*file, &settings).read();

    // A command-line origin has no file path.
    const Origin commandLine{Origin::Kind::CommandLine, {}};
    if (line.list)
        settings.list = {*line.list, commandLine};
    if (line.tempo)
        settings.tempo = {*line.tempo, commandLine};
    // --mute and --fullscreen can only switch on: without them the files decide.
    if (line.mute)
        settings.mute = {true, commandLine};
    if (line.fullscreen)
        settings.fullscreen = {true, commandLine};
    // Like --mute and --fullscreen, --protokoll can only switch recording on.
    if (line.record)
        settings.record = {true, commandLine};
    return settings;
}

void logWarnings(const Settings &settings)
{
    for (const QString &warning : settings.warnings)
        qCWarning(lcSettings).noquote() << warning;
}

} // namespace startup
