#pragma once
// Numbers written out in German words, as the parental gate asks for them:
// an adult reads "siebenundvierzig" and types 47; a child who cannot read
// yet has nothing to copy.
#include <QString>

namespace links {

// The German word for a number from 10 to 99 ("zwölf", "einundzwanzig").
QString germanNumberWord(int number);

} // namespace links
