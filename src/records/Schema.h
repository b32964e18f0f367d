#pragma once
// The record's tables, created and brought up to date by the program. The
// version in the table `schema` says which form the tables have; a program
// never writes to tables of a later version than it knows.
#include <QString>

class QSqlDatabase;

namespace records {

constexpr int kSchemaVersion = 1;

// Creates the tables, or migrates older ones, in one transaction; safe when
// two games start at once. False with a German reason otherwise.
bool prepareSchema(QSqlDatabase &db, QString *error);

} // namespace records
