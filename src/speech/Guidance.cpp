#include "Guidance.h"

#include "Espeak.h"
#include "Speaker.h"
#include "TableFile.h"

#include "startup/Program.h"

#include <QHash>

#include <iterator>
#include <optional>

namespace speech {

namespace {

// Each cue's key in the tables, in the order of Cue.
constexpr const char *kKeys[] = {"start", "name", "name-fehlt", "liste", "bild", "nochmal",
                                 "richtig", "weiter", "ende", "auswertung"};
static_assert(std::size(kKeys) == size_t(Cue::Evaluation) + 1);

QString keyOf(Cue cue) { return QString::fromLatin1(kKeys[size_t(cue)]); }

std::optional<QHash<QString, QString>> &phrases()
{
    static std::optional<QHash<QString, QString>> table;
    return table;
}

const QHash<QString, QString> &phraseTable()
{
    if (!phrases())
        phrases() = readTables(startup::dataFolders(), QString::fromUtf16(kPhrasesName), true);
    return *phrases();
}

// A name as the voice reads it: plain text, never phonemes or markup, and
// without the characters the voice does not speak.
QString spokenName(const QString &name)
{
    QString spoken;
    for (const QChar c : name) {
        if (voiceTakes(c) && c != u'[' && c != u']' && c != u'<' && c != u'>' && c != u'&')
            spoken += c;
    }
    return spoken.simplified();
}

} // namespace

QString phrase(Cue cue, const QString &name)
{
    QString text = phraseTable().value(keyOf(cue));
    text.replace(QStringLiteral("{name}"), spokenName(name));
    return text.simplified();
}

void guide(Cue cue, const QString &name) { sayPhrase(phrase(cue, name)); }

void forgetPhrases() { phrases().reset(); }

} // namespace speech
