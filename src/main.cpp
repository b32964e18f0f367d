// Plimbaro: a spelling game for children in their first school year.
#include "assets/PictureFolderCheck.h"
#include "board/Random.h"
#include "platform/Fatal.h"
#include "platform/Log.h"
#include "platform/ThreadsAtExit.h"
#include "platform/WindowLoss.h"
#include "records/RecordWriter.h"
#include "records/Recording.h"
#include "report/PictureReport.h"
#include "report/ReadAloud.h"
#include "report/Results.h"
#include "scaling/WindowScale.h"
#include "screens/Backdrop.h"
#include "speech/Espeak.h"
#include "speech/EspeakSpeaker.h"
#include "startup/CommandLine.h"
#include "startup/Program.h"
#include "startup/QtGerman.h"
#include "startup/Settings.h"
#include "welcome/FixedList.h"
#include "welcome/frmSplash.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// How long a closing game waits for its last records to be written.
constexpr int kLastRecordsWaitMs = 3000;

void nameTheProgram()
{
    // The data folders are named after the command (~/.local/share/plimbaro).
    QCoreApplication::setApplicationName(startup::programName());
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(startup::kVersionMajor)
                                                .arg(startup::kVersionMinor)
                                                .arg(startup::kVersionRevision));
}

// --check, --help, --version and a wrong argument: text only, no window
// system needed, so they work over ssh too.
int runWithoutWindows(int argc, char *argv[], const startup::CommandLine &line)
{
    QCoreApplication app(argc, argv);
    nameTheProgram();
    startup::installQtGerman();
    QTextStream out(stdout);
    switch (line.action) {
    case startup::CommandLine::Action::Check: {
        const startup::Settings settings = startup::readSettings(line);
        startup::logWarnings(settings);
        const int status = report::writePictureReport(out, settings);
        if (!line.readAloud || status != 0)
            return status;
        speech::setWordsPerMinute(settings.tempo.value);
        return report::readWordsAloud(out);
    }
    case startup::CommandLine::Action::Results: {
        const startup::Settings settings = startup::readSettings(line);
        startup::logWarnings(settings);
        QTextStream err(stderr);
        return report::writeResults(out, err,
                                    {settings.recordTarget, line.child, line.since, line.htmlFile, line.csvFile});
    }
    case startup::CommandLine::Action::DeleteResults: {
        const startup::Settings settings = startup::readSettings(line);
        startup::logWarnings(settings);
        QTextStream err(stderr);
        return report::deleteResults(out, err, settings.recordTarget, line.deleteWhom);
    }
    case startup::CommandLine::Action::Help:
        out << startup::helpText();
        return 0;
    case startup::CommandLine::Action::Version:
        out << startup::title() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return 0;
    default:
        // Read again now that Qt's German texts are installed: the parser's
        // own messages were English before the application object existed.
        QTextStream(stderr) << "plimbaro: " << startup::readCommandLine(QCoreApplication::arguments()).error
                            << QStringLiteral(" (plimbaro --help zeigt die Angaben)\n");
        return 2;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Registered before anything starts a thread, so it runs after their
    // clean-up: the process ends with none of them still ending.
    platform::waitForEndingThreadsAtExit();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const startup::CommandLine line = startup::readCommandLine(arguments);
    if (line.action != startup::CommandLine::Action::Play)
        return runWithoutWindows(argc, argv, line);

    // One scale for every window, fixed before the application object exists.
    const scaling::WindowScale scale = scaling::setUpWindowScale(argc, argv, line.scale);
    QApplication app(argc, argv);
    scaling::windowScaleApplied();
    nameTheProgram();
    startup::installQtGerman();
    // Options on the command line win over the settings files.
    const startup::Settings settings = startup::readSettings(line);
    startup::logWarnings(settings);
    scaling::tellLoweredScale(scale);
    qCInfo(lcWindow).noquote() << scaling::scaleReport(scale);
    // The program ends when its last window is unloaded, not before, or
    // when the window system destroys one of its windows.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::watchForLostWindows();
    platform::setUpFonts();
    // A fixed seed replays the same draws, so a game that went wrong can be
    // played again step by step.
    if (const QByteArray seed = qgetenv("PLIMBARO_SEED"); !seed.isEmpty())
        board::seedRandom(seed.toUInt());

    std::unique_ptr<screens::Backdrop> backdrop;
    if (settings.fullscreen.value) {
        backdrop = std::make_unique<screens::Backdrop>();
        backdrop->show();
    }

    // A bad picture folder is reported to the teacher before a child has
    // typed a name.
    platform::runGuarded([] { assets::checkPictureFolder(); });
    // A list the teacher fixed leaves the child no choice.
    if (!settings.list.value.isEmpty())
        welcome::fixList(settings.list.value);

    // The voice gets ready on its own thread, off the start-up path; the
    // splash's greeting is the first thing it says.
    speech::EspeakSpeaker voice;
    speech::setMuted(settings.mute.value);
    speech::setWordsPerMinute(settings.tempo.value);
    if (!settings.mute.value) {
        speech::setSpeaker(&voice);
        QTimer::singleShot(0, &voice, [&voice] { voice.warmUp(); });
    }
    // The results record, when a teacher has switched it on: written on a
    // thread of its own, never in the game's way.
    std::unique_ptr<records::RecordWriter> recordWriter;
    if (settings.record.value) {
        recordWriter = std::make_unique<records::RecordWriter>(settings.recordTarget);
        records::setWriter(recordWriter.get(), scale.scale);
    }
    platform::runGuarded([] { platform::Form::load<welcome::frmSplash>()->showPlain(); });

    const int result = QApplication::exec();
    if (recordWriter) {
        records::programEnds();
        recordWriter->finish(kLastRecordsWaitMs);
        records::setWriter(nullptr);
    }
    speech::setSpeaker(nullptr);
    // Every thread the game started ends before main returns, so the exit
    // is the same every time. Should the voice hang in the sound library,
    // the game still ends, without the clean-up that would wait for it.
    if (!voice.shutDown()) {
        qCWarning(lcSpeech).noquote() << QStringLiteral("die Stimme hält nicht an; das Spiel endet trotzdem");
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}
