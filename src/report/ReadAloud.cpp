/*
 * Speaks every playable word in the game's espeak voice, one after the other. readWordsAloud first
 * checks for a sound output and gathers the words. It installs its own speaker as the one
 * speech::say uses. For each word it prints a line, starts speech and runs a local event loop
 * until the voice signals the end or a timer runs out. Afterwards it removes the speaker and shuts
 * it down.
 */
#include "ReadAloud.h"

#include "assets/PictureFiles.h"
#include "assets/PictureFolderScan.h"
#include "assets/WordLists.h"
#include "speech/Aussprache.h"
#include "speech/Espeak.h"
#include "speech/EspeakSpeaker.h"
#include "speech/Speaker.h"
#include "speech/TeacherRecordings.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTextStream>
#include <QTimer>

namespace report {

namespace {

// However the voice fails, no word holds up the next for longer.
constexpr int kLongestWaitMs = (speech::kMaxUtteranceSeconds + 3) * 1000;

// Every word the rounds can draw, each once, in the lists' order.
QStringList wordsOfAllLists()
{
    QStringList words;
    for (const assets::WordList &list : assets::wordLists(assets::pictureFolder())) {
        for (const assets::FolderEntry &entry : assets::scanPictureFolder(list.folder).usable) {
            // A word in several lists keeps the place of its first list.
            if (!words.contains(entry.reading.word))
                words << entry.reading.word;
        }
    }
    return words;
}

} // namespace

int readWordsAloud(QTextStream &out)
{
    out << QStringLiteral("\nVorlesen:\n");
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        out << QStringLiteral("  Kein Tonausgang: zum Vorlesen braucht der Rechner Lautsprecher oder Kopfhörer.\n");
        return 1;
    }
    const QStringList words = wordsOfAllLists();
    const speech::Pronunciations table = speech::Pronunciations::readDataFolders();
    speech::EspeakSpeaker voice;
    speech::setSpeaker(&voice);
    QEventLoop wait;
    // Queued, so an ended signal given while say() is still running is handled by the loop once it
    // runs.
    QObject::connect(&voice, &speech::EspeakSpeaker::ended, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer stall;
    stall.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout, &wait, &QEventLoop::quit);
    int n = 0;
    for (const QString &word : words) {
        // What the voice is given, where it is not the word itself.
        const QString input = table.espeakInput(word);
        const QString recording = speech::recordingOf(speech::Recorded::Word, word);
        out << QStringLiteral("  %1/%2 %3").arg(++n).arg(words.size()).arg(word);
        if (!recording.isEmpty())
            out << QStringLiteral(" (Aufnahme %1)").arg(QFileInfo(recording).fileName());
        else if (input != word)
            out << QStringLiteral(" (aussprache.txt: %1)").arg(input);
        out << Qt::endl;
        speech::say(word);
        // The timer is restarted for each word, so the limit holds per word; whichever of ended
        // and timeout comes first ends the wait.
        stall.start(kLongestWaitMs);
        wait.exec();
    }
    // The speaker is removed before shutDown, so no say() call reaches a voice that is shutting
    // down.
    speech::setSpeaker(nullptr);
    voice.shutDown();
    // The count is of words handed to the voice, including any whose wait the timer ended.
    out << QStringLiteral("%1 Wörter vorgelesen.\n").arg(words.size());
    return 0;
}

} // namespace report
