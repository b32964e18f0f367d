/*
 * Builds the text of the picture check. writePictureReport scans the picture folder, writes the
 * settings and each folder tried with its state, and stops early when the folder cannot be read.
 * It then either lists the pictures of the one folder or, when lists lie in subfolders, hands off
 * to writeLists, which writes every list through writePictures. writePictures writes each played
 * file with its word split into tiles by tilesOf, which stars tiles without a usable letter image
 * and gathers notes in a DrawnTiles; after those come the files left out, with reasons and name
 * hints. The writers return either the exit status, 0 ready and 1 not, or the number of pictures
 * played.
 */
#include "PictureReport.h"

#include "assets/LetterImage.h"
#include "assets/PictureFiles.h"
#include "assets/PictureFolderCheck.h"
#include "assets/PictureFolderScan.h"
#include "assets/WordLists.h"
#include "SettingsReport.h"
#include "startup/Program.h"
#include "texts/FileNameHint.h"
#include "texts/ListTexts.h"
#include "texts/PictureTexts.h"
#include "words/TileUnits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace report {

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// Why tiles are drawn: one note for all missing images, one for each file
// the game does not show.
struct DrawnTiles {
    // One flag rather than a note per letter, so missing images give a single line however many
    // tiles lack one.
    bool anyMissing = false;
    // Each note text is added at most once, whichever and however many words bring it up.
    QStringList notes;
};

// "S ch n e ck e" with a star on each tile the game draws for want of a
// usable image.
QString tilesOf(const QString &word, DrawnTiles *drawn)
{
    QStringList tiles;
    // A unit may hold several letters, like "ch" in the example, so the star follows the whole
    // unit.
    for (const words::TileUnit &unit : words::splitIntoUnits(word)) {
        const assets::LetterImage image = assets::readLetterImage(unit);
        if (image.verdict == assets::LetterImage::Verdict::Usable) {
            tiles << unit.letters;
            continue;
        }
        tiles << unit.letters + QStringLiteral("*");
        // A missing image only sets the flag; the other unusable verdicts get a note of their own
        // with the reason from drawnReason.
        if (image.verdict == assets::LetterImage::Verdict::Missing) {
            drawn->anyMissing = true;
            continue;
        }
        const QString note = unit.letters + QStringLiteral(": ") + assets::drawnReason(image)
                             + QStringLiteral("; das Plättchen wird gezeichnet.");
        if (!drawn->notes.contains(note))
            drawn->notes << note;
    }
    return tiles.join(u' ');
}

enum class FolderLook { Missing, Closed, Empty, HoldsFiles };

FolderLook lookAt(const QString &folder)
{
    // The order matters: a folder that exists but cannot be read is Closed, not Empty, since
    // holdsPictures could not look inside it.
    if (!QFileInfo(folder).isDir())
        return FolderLook::Missing;
    if (!assets::mayReadFolder(folder))
        return FolderLook::Closed;
    return assets::holdsPictures(folder) ? FolderLook::HoldsFiles : FolderLook::Empty;
}

// `used` is true for the one folder the scan chose, at most one line of the list.
QString folderState(FolderLook look, bool used)
{
    switch (look) {
    case FolderLook::Missing:
        return QStringLiteral("fehlt");
    case FolderLook::Closed:
        // Whether it holds files is not to be seen: the next folder is tried.
        return used ? QStringLiteral("verwendet, aber keine Leserechte") : QStringLiteral("keine Leserechte, übersprungen");
    case FolderLook::Empty:
    case FolderLook::HoldsFiles:
        if (used)
            return QStringLiteral("verwendet");
        // A folder with files that is not used means an earlier folder in the order won.
        return look == FolderLook::Empty ? QStringLiteral("leer") : QStringLiteral("hat Dateien, aber ein Ordner davor gilt");
    }
    // Only reached for a value outside the enum; the state text is then empty.
    return {};
}

// A hint beside a file whose name looks like a slip; the system's hidden
// files and folders were never meant as pictures.
QString hintFor(const assets::FolderEntry &entry)
{
    // Hidden files and folders get no hint, as the comment above says, even when their names would
    // trigger one.
    if (entry.reading.leftOut == words::LeftOut::HiddenFile || entry.reading.leftOut == words::LeftOut::Folder)
        return {};
    const std::optional<QString> hint = texts::fileNameHint(entry.fileName);
    return hint ? QStringLiteral("; Hinweis: ") + *hint : QString();
}

// Only 1 takes the singular; 0 gives "0 Bilder".
QString pictures(qsizetype n) { return n == 1 ? QStringLiteral("1 Bild") : QString::number(n) + QStringLiteral(" Bilder"); }

// The pictures of one folder that are played, and the files left out; the
// folders in `lists` are lists of their own and not named as left out.
// Returns how many are played.
qsizetype writePictures(QTextStream &out, const assets::PictureFolderScan &scan, const QStringList &lists,
                        const QString &indent = QString())
{
    // A fresh DrawnTiles per call, so the notes of one list are written under that list and again
    // under any other list that needs them.
    DrawnTiles drawn;
    out << indent << QStringLiteral("Gespielt werden:\n");
    if (scan.usable.isEmpty())
        out << indent << QStringLiteral("  (keine)\n");
    for (const assets::FolderEntry &entry : scan.usable) {
        out << indent << "  " << entry.fileName;
        if (!entry.sharpTwin.isEmpty())
            out << " (+ " << entry.sharpTwin << ')';
        out << ": " << entry.reading.word << " (" << tilesOf(entry.reading.word, &drawn) << ')' << hintFor(entry) << '\n';
    }
    if (drawn.anyMissing)
        out << indent << QStringLiteral("  * Für diese Buchstaben gibt es kein Bild; das Plättchen wird gezeichnet.\n");
    for (const QString &note : drawn.notes)
        out << indent << "  * " << note << '\n';

    // A copy, since the scan is const and only this report drops the folders that are lists.
    QList<assets::FolderEntry> leftOut = scan.leftOut;
    // Only entries left out as folders whose names are list names are dropped; a subfolder that is
    // no list still appears under "Nicht verwendet".
    leftOut.removeIf([&](const assets::FolderEntry &entry) {
        return entry.reading.leftOut == words::LeftOut::Folder && lists.contains(entry.fileName);
    });
    if (!leftOut.isEmpty()) {
        out << '\n' << indent << QStringLiteral("Nicht verwendet:\n");
        for (const assets::FolderEntry &entry : leftOut)
            out << indent << "  " << entry.fileName << ": " << texts::leftOut(entry.reading) << hintFor(entry) << '\n';
    }
    return scan.usable.size();
}

// The picture folder as lists: an overview, the list the settings fix, then
// every list with its pictures. Ready to play when one list can be played.
int writeLists(QTextStream &out, const assets::PictureFolderScan &scan, const QList<assets::WordList> &lists,
               const startup::Settings &settings)
{
    // All list names go to every writePictures call, so a list folder found inside any list's
    // folder is not named as left out.
    QStringList names;
    for (const assets::WordList &list : lists)
        names << list.name;
    out << QStringLiteral("Listen (jeder Ordner im Bilderordner ist eine Liste; ein Kind wählt sie am Bild):\n");
    // Each playable list adds one: three lists of which two are playable give 2.
    int playable = 0;
    for (const assets::WordList &list : lists) {
        playable += list.playable();
        out << "  " << (list.playable() ? QStringLiteral("Liste „%1“: spielbar").arg(list.name)
                                        : texts::listTooSmall(list.name, list.usable, assets::kPicturesNeeded))
            << '\n';
    }
    // An empty setting means the child chooses, and no line is written; a named list gets exactly
    // one line, whether missing, too small or fixed.
    if (const QString fixed = settings.list.value; !fixed.isEmpty()) {
        const std::optional<assets::WordList> list = assets::listNamed(lists, fixed);
        out << (!list                ? texts::fixedListMissing(fixed)
                : !list->playable() ? texts::fixedListTooSmall(list->name, list->usable, assets::kPicturesNeeded)
                                     : QStringLiteral("Die Einstellungen legen die Liste „%1“ fest; das Kind wählt nicht.")
                                           .arg(list->name))
            << '\n';
    }
    for (const assets::WordList &list : lists) {
        out << '\n' << QStringLiteral("Liste „%1“ (%2):\n").arg(list.name, native(list.folder));
        // When a list is the picture folder itself, the scan already made is reused; every other
        // list's folder is scanned here.
        writePictures(out, list.folder == scan.folder ? scan : assets::scanPictureFolder(list.folder), names,
                      QStringLiteral("  "));
    }
    out << '\n';
    // The exit status depends only on whether some list is playable, not on whether the list the
    // settings fix is one of them.
    if (playable > 0) {
        out << (playable == 1 ? QStringLiteral("1 Liste spielbar") : QStringLiteral("%1 Listen spielbar").arg(playable))
            << QStringLiteral(": Plimbaro ist spielbereit.\n");
        return 0;
    }
    out << QStringLiteral("Keine Liste hat %1 verwendbare Bilder: Plimbaro ist nicht spielbereit.\n")
               .arg(assets::kPicturesNeeded);
    return 1;
}

} // namespace

int writePictureReport(QTextStream &out, const startup::Settings &settings)
{
    // Only the folder pictureFolder() picked is scanned here; the loop below reports the other
    // candidates from their outward state alone.
    const assets::PictureFolderScan scan = assets::scanPictureFolder(assets::pictureFolder());
    out << startup::title() << ' ' << QCoreApplication::applicationVersion() << QStringLiteral(": Prüfung der Bilder\n");
    writeSettings(out, settings);
    out << '\n';
    const QString folderNote = !scan.exists     ? QStringLiteral(" (fehlt)")
                               : !scan.readable ? QStringLiteral(" (keine Leserechte)")
                                                : QString();
    out << QStringLiteral("Bilderordner: ") << native(scan.folder) << folderNote << '\n';
    out << QStringLiteral("Gesucht in dieser Reihenfolge, der erste Ordner mit Dateien gilt:\n");
    // `chosen` marks only the first occurrence of the scanned path as used, should the same path
    // come up twice in the order.
    bool chosen = false;
    for (const QString &folder : assets::pictureFoldersTried()) {
        const bool used = !chosen && folder == scan.folder;
        chosen = chosen || used;
        out << "  " << native(folder) << ": " << folderState(lookAt(folder), used) << '\n';
    }
    out << QStringLiteral("Buchstabenbilder, Datei für Datei in dieser Reihenfolge gesucht:\n");
    for (const QString &folder : startup::dataFolders())
        out << "  " << native(folder) << '\n';
    out << '\n';

    // A missing folder does not stop here: it goes on and is reported with no pictures.
    if (scan.exists && !scan.readable) {
        const QStringList lines = texts::folderClosedLines(scan.folder);
        // folderClosedLines must give at least five lines; the second and fifth are indented under
        // the others.
        out << lines.at(0) << "\n  " << lines.at(1) << '\n' << lines.at(2) << '\n' << lines.at(3) << "\n  " << lines.at(4)
            << QStringLiteral("\n\nOhne Leserechte für den Bilderordner ist Plimbaro nicht spielbereit.\n");
        return 1;
    }

    const QList<assets::WordList> lists = assets::wordLists(scan.folder);
    // True when some list lies in a folder other than the picture folder itself; with no lists, or
    // only the folder itself, the flat report below is written.
    const bool inLists = std::any_of(lists.begin(), lists.end(),
                                     [&](const assets::WordList &list) { return list.folder != scan.folder; });
    if (!inLists) {
        // An empty list of names, so every folder among the left-out files is named as such.
        const qsizetype usable = writePictures(out, scan, {});
        out << '\n' << pictures(usable) << QStringLiteral(" verwendbar, ") << assets::kPicturesNeeded
            << QStringLiteral(" werden gebraucht: ");
        if (usable >= assets::kPicturesNeeded) {
            out << QStringLiteral("Plimbaro ist spielbereit.\n");
            return 0;
        }
        // For example, with 3 usable pictures and 5 needed, missing is 2 and the line ends "Es
        // fehlen noch 2 Bilder."
        const qsizetype missing = assets::kPicturesNeeded - usable;
        out << (missing == 1 ? QStringLiteral("Es fehlt noch ") : QStringLiteral("Es fehlen noch ")) << pictures(missing)
            << ".\n";
        return 1;
    }
    return writeLists(out, scan, lists, settings);
}

} // namespace report
