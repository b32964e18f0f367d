#pragma once
// What the board knows of speech: one call that says a word. The program
// puts the real voice behind it; tests put a recorder there.
#include "Utterance.h"

#include <QString>

namespace speech {

class Speaker {
public:
    virtual ~Speaker() = default;
    // Returns at once. What is said waits until what was said before is
    // over; only the same words again cut them off.
    virtual void say(const Utterance &utterance) = 0;
};

// The speaker the game talks to, not owned; none (silence) until one is set.
void setSpeaker(Speaker *speaker);
// --mute: nothing is handed to the speaker.
void setMuted(bool muted);

// Hands the word to the speaker unless muted and logs `speak "WORD"`. A
// teacher's recording of the word goes with it.
void say(const QString &word);
// A phrase of guidance, said and logged like a word, never recorded.
void sayPhrase(const QString &phrase);
// Hands espeak input that stands for something else (a tile's sound, with
// the tile's letters as `tag`) to the speaker unless muted, and logs
// `sound "TAG"`. A teacher's recording of the tile's sound goes with it.
void sayAs(const QString &tag, const QString &espeakInput);

} // namespace speech
