#pragma once
// The smaller controls of the game's windows: a coloured push button, a
// straight line, a timer that never overlaps its own ticks, and a file list.
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <functional>

namespace platform {

// A push button with a coloured face (the yellow "Weiter", the red "X").
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget *parent, const QString &caption, const QFont &font, const QColor &face = QColor());
};

// A one-pixel line from one point to another, horizontal or vertical.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget *parent, QPoint from, QPoint to, const QColor &colour);
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

private:
    QPoint m_from, m_to;
};

// A timer whose tick handler never runs twice at once: a tick that falls due
// while the previous one is still running (in a yield or a modal window) is
// skipped.
class Timer : public QTimer {
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs);
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    // Switched on, the first tick comes one interval later.
    void setEnabled(bool on);
    bool isEnabled() const { return isActive(); }

signals:
    void tick();

private:
    QString m_tag;
    bool m_inTick = false;
};

// A file list: the files of one folder, hidden ones left out, optionally only
// those a filter accepts. Setting the folder reads the listing afresh.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent);

    // Which files of the folder the list shows.
    void setAccept(std::function<bool(const QString &folder, const QString &fileName)> accept)
    {
        m_accept = std::move(accept);
    }
    void setPath(const QString &folder);
    QString path() const { return m_path; }
    int count() const { return int(m_files.size()); }
    void setListIndex(int index);
    int listIndex() const { return m_index; }
    QString fileName() const;
    bool folderExists() const { return m_exists; }
    // Takes a file out of the list until the folder is read again; the last
    // file of the list takes its index.
    void removeFile(int index);

private:
    QStringListModel m_model;
    QStringList m_files;
    std::function<bool(const QString &, const QString &)> m_accept;
    QString m_path;
    int m_index = -1;
    bool m_exists = false;
};

} // namespace platform
