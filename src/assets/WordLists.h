#pragma once
// Word lists: the pictures directly in the picture folder are one list, and
// each folder in it another ("bilder/Woche 12", "bilder/Tiere"), so a
// teacher makes a list by making a folder. The shipped levels are three such
// folders.
#include <QList>
#include <QString>

#include <optional>

namespace assets {

struct WordList {
    QString name;    // the folder's name, as the chooser shows it
    QString folder;  // its path
    QString cover;   // its first picture by name, shown on its button; empty if none
    int usable = 0;  // usable pictures found, counted up to five
    bool playable() const;
};

// The lists of a picture folder: its own pictures first, if it has any, then
// its folders by name. Hidden folders are passed over; a folder without a
// single usable picture is no list.
QList<WordList> wordLists(const QString &pictureFolder);

// The list a teacher's setting names: exactly, else ignoring case; none
// when there is no such list.
std::optional<WordList> listNamed(const QList<WordList> &lists, const QString &name);

// The folder the rounds draw from when no list was chosen: the picture
// folder's first list that can be played, else the picture folder.
QString firstPlayableList();

// Whether a folder holds a file, directly or in one of its folders.
bool holdsPictures(const QString &folder);

} // namespace assets
