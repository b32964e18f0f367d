#pragma once
// The files of one folder, hidden ones left out, optionally only those a
// filter accepts. Setting the folder reads the listing afresh.
#include <QString>
#include <QStringList>

#include <functional>

namespace assets {

class FileList {
public:
    // Which files of the folder the list holds.
    void setAccept(std::function<bool(const QString &folder, const QString &fileName)> accept)
    {
        m_accept = std::move(accept);
    }
    void setPath(const QString &folder);
    QString path() const { return m_path; }
    int count() const { return int(m_files.size()); }
    // The name of the file at `index`; empty outside the list.
    QString fileName(int index) const;
    // Takes a file out of the list until the folder is read again; the last
    // file of the list takes its index.
    void removeFile(int index);

private:
    QStringList m_files;
    std::function<bool(const QString &, const QString &)> m_accept;
    QString m_path;
};

} // namespace assets
