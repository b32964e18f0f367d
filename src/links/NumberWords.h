#pragma once
// Numbers written out in German words, as the parental gate asks for them:
// an adult reads "dreihundertsiebenundvierzig" and types 347; a child who
// cannot read yet has nothing to copy.
#include <QString>

namespace links {

// The German word for a number from 10 to 999 ("zwölf", "einundzwanzig",
// "einhunderteins").
QString germanNumberWord(int number);

} // namespace links
