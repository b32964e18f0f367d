#pragma once
// The word lists as large picture buttons on the name entry screen: each
// shows its list's first picture with the list's name beneath, so a child
// who cannot read chooses by the picture. One is always chosen; a list too
// small to play is greyed out and cannot be chosen.
#include "assets/WordLists.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QList>
#include <QWidget>

namespace welcome {

class ListButton : public QAbstractButton {
    Q_OBJECT
public:
    ListButton(const assets::WordList &list, QWidget *parent);
    const assets::WordList &list() const { return m_list; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    assets::WordList m_list;
    QImage m_cover;
};

class ListChooser : public QWidget {
    Q_OBJECT
public:
    // Lays the buttons out in `area` (layout pixels of the parent), the
    // first playable list chosen.
    ListChooser(const QList<assets::WordList> &lists, const QRect &area, QWidget *parent);

    const QList<ListButton *> &buttons() const { return m_buttons; }
    // The chosen list's folder.
    QString chosenFolder() const;

private:
    QButtonGroup m_group;
    QList<ListButton *> m_buttons;
};

} // namespace welcome
