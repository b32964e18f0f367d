#include "FileList.h"

#include <QDir>
#include <QDirIterator>

namespace assets {

void FileList::setPath(const QString &folder)
{
    m_path = QDir::cleanPath(folder);
    m_files.clear();
    // Hidden files are not listed, and neither are folders. Unsorted: the
    // game draws entries at random, so the order plays no part.
    for (QDirIterator it(m_path, QDir::Files); it.hasNext();) {
        it.next();
        const QString name = it.fileName();
        if (!m_accept || m_accept(m_path, name))
            m_files.append(name);
    }
}

QString FileList::fileName(int index) const
{
    return index >= 0 && index < m_files.size() ? m_files.at(index) : QString();
}

void FileList::removeFile(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    // The last file takes the place of the removed one: no shifting, so
    // taking many files out of a long list stays cheap.
    m_files.swapItemsAt(index, m_files.size() - 1);
    m_files.removeLast();
}

} // namespace assets
