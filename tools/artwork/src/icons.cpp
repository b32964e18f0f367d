#include "common.h"
#include "outputs.h"
namespace art {
void makeIcons() {}
}
#include "common.h"
#include "outputs.h"
namespace art {
void makeLogo() {}
}
