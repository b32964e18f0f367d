#pragma once
// Follows the game's diagnostic log line by line and checks that it adds up,
// whatever the player did: rounds in order, five different usable pictures
// in each, tiles that spell the word of the clicked picture, every tile
// click judged against the word's next tile, the counters, the windows that
// open and close, and the evaluation at the end. A line that does not add up
// throws xsession::Failure.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Tile {
    int index = 0; // the tile's cell on the board
    QString tag;   // its letters
};

class Referee {
public:
    // The file names in the picture folder that open as pictures, and the
    // ones that must never be shown.
    Referee(const QSet<QString> &usable, const QSet<QString> &unusable);

    void feed(const QString &line);

    // The player clicked this picture first in the round: its word must be laid.
    void expectWordOf(const QString &fileName) { m_expectedFile = fileName; }

    int round() const { return m_round; }
    const QStringList &roundPictures() const { return m_roundPictures; }
    bool tilesLaid() const { return m_tilesLaid; }
    const QString &word() const { return m_word; }
    const QList<Tile> &tiles() const { return m_tiles; } // in spelling order
    bool booked(int index) const { return m_booked.contains(index); }
    // The letters the next correct tile carries; empty once the word is spelt.
    QString nextTag() const;
    bool wordComplete() const { return m_tilesLaid && m_next == m_tiles.size(); }
    bool greenShown() const { return m_greenShown; }

    bool isLoaded(const QString &form) const { return m_loaded.contains(form); }
    bool everLoaded(const QString &form) const { return m_everLoaded.contains(form); }
    // Openings and closings of the red and the green window so far.
    int feedbackEvents() const { return m_feedbackEvents; }
    int judged() const { return m_judged; }

    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    bool evaluated() const { return m_evaluated; }
    const QString &evaluatedName() const { return m_evaluatedName; }
    const QStringList &leftOut() const { return m_leftOut; }

private:
    void window(bool load, const QString &form);
    void newRound(int round, const QStringList &pictures);
    void laid(const QString &word, const QString &list);
    void clicked(int index, const QString &tag, bool correct, int fehler, int richtige);
    void notCounted(int index, const QString &tag);
    void evaluation(const QString &name, int richtige, int fehler);
    void expectEveryRedWindowCounted() const;

    QSet<QString> m_usable;
    QSet<QString> m_unusable;
    QSet<QString> m_loaded;
    QSet<QString> m_everLoaded;
    int m_feedbackEvents = 0;
    int m_redWindows = 0;

    int m_round = 0;
    QStringList m_roundPictures;
    QString m_expectedFile;
    bool m_tilesLaid = false;
    QString m_word;
    QList<Tile> m_tiles;
    QSet<int> m_booked;
    qsizetype m_next = 0;
    bool m_greenShown = false;

    int m_judged = 0;
    int m_correctLines = 0;
    int m_wrongLines = 0;
    int m_correct = 0;
    int m_wrong = 0;
    bool m_evaluated = false;
    QString m_evaluatedName;
    QStringList m_leftOut;
};
