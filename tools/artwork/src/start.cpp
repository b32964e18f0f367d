#include "common.h"
#include "outputs.h"
namespace art {
void makeStart() {}
}
