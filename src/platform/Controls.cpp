#include "Controls.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>

namespace platform {

Button::Button(QWidget *parent, const QString &caption, const QFont &font, const QColor &face)
    : QPushButton(caption, parent)
{
    setFont(font);
    setAutoDefault(false);
    if (face.isValid()) {
        setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #404040;"
                                     " border-radius: 3px; }"
                                     "QPushButton:pressed { background-color: %2; }"
                                     "QPushButton:focus { border: 2px solid #202020; }")
                          .arg(face.name(), face.darker(120).name()));
    }
}

Line::Line(QWidget *parent, QPoint from, QPoint to, const QColor &colour) : QWidget(parent), m_from(from), m_to(to)
{
    setGeometry(qMin(from.x(), to.x()), qMin(from.y(), to.y()), qAbs(to.x() - from.x()) + 1, qAbs(to.y() - from.y()) + 1);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Timer::Timer(QObject *parent, int intervalMs) : QTimer(parent)
{
    setInterval(intervalMs);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] {
        if (m_inTick)
            return;
        m_inTick = true;
        emit tick();
        m_inTick = false;
    });
}

void Timer::setEnabled(bool on)
{
    if (on)
        start();
    else
        stop();
}

FileList::FileList(QWidget *parent) : QListView(parent)
{
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FileList::setPath(const QString &folder)
{
    m_path = QDir::cleanPath(folder);
    m_exists = QFileInfo(m_path).isDir();
    m_files.clear();
    // Hidden files are not listed, and neither are folders. Unsorted: the
    // game draws entries at random, so the order plays no part.
    for (QDirIterator it(m_path, QDir::Files); it.hasNext();) {
        it.next();
        const QString name = it.fileName();
        if (!m_accept || m_accept(m_path, name))
            m_files.append(name);
    }
    m_model.setStringList(m_files);
    m_index = -1;
}

void FileList::removeFile(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    // The last file takes the place of the removed one: no shifting, so
    // taking many files out of a long list stays cheap.
    const int last = int(m_files.size()) - 1;
    m_files.swapItemsAt(index, last);
    m_files.removeLast();
    if (index < last)
        m_model.setData(m_model.index(index), m_files.at(index));
    m_model.removeRows(last, 1);
    m_index = -1;
}

void FileList::setListIndex(int index)
{
    m_index = (index >= 0 && index < m_files.size()) ? index : -1;
}

QString FileList::fileName() const { return m_index >= 0 ? m_files.at(m_index) : QString(); }

} // namespace platform
