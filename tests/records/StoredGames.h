#pragma once
// The stored record as entry texts (see PlayedGames.h), game by game in the
// order they started.
#include "PlayedGames.h"

#include <QSqlDatabase>

struct StoredGame {
    QString id;
    QStringList entries; // start, the rounds by number, the end if there is one
};

// Empty with the reason in *error on a database error.
QList<StoredGame> storedGames(QSqlDatabase db, QString *error);
