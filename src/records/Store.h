#pragma once
// Writing the record: each entry in one transaction, so a game killed at any
// moment leaves whole rounds. Writing the same entry again changes nothing,
// so an entry may be tried again after a failure whose commit went through.
#include "GameRecord.h"

#include <QString>

class QSqlDatabase;

namespace records {

bool writeEntry(QSqlDatabase &db, const Entry &entry, QString *error);

// Deletes the games that started before `before`, with their rounds and
// clicks; the number deleted, or -1.
int deleteGamesBefore(QSqlDatabase &db, const QDateTime &before, QString *error);
// Deletes the games of the child `name` (as sameChild() matches names), or
// of every child when `name` is empty; the number deleted, or -1.
int deleteGamesOf(QSqlDatabase &db, const QString &name, QString *error);

} // namespace records
