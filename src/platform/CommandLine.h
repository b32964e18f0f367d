#pragma once
// The program's command line: --check, --mute, --help and --version, read with Qt's
// parser before any window system is touched.
#include <QString>
#include <QStringList>

namespace platform {

struct CommandLine {
    enum class Action { Play, Check, Help, Version, Error };
    Action action = Action::Play;
    QString error; // one line, for Action::Error
    bool mute = false; // play without speech
};

// Needs no application object, so it can choose which one to make.
CommandLine readCommandLine(const QStringList &arguments);
// The text of --help; needs the application object.
QString helpText();

} // namespace platform
