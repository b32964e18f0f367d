#include "Log.h"

// Critical as the threshold: nothing but fatal errors is written unless the
// rules switch the categories on.
Q_LOGGING_CATEGORY(lcGame, "plimbaro.game", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcWindow, "plimbaro.window", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcPictures, "plimbaro.pictures", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcLinks, "plimbaro.links", QtCriticalMsg)
// Speech warns by default: a game that has gone silent should say why.
Q_LOGGING_CATEGORY(lcSpeech, "plimbaro.speech", QtWarningMsg)
