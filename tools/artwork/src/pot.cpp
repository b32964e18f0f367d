#include "common.h"
#include "outputs.h"
namespace art {
QImage drawPot(int) { QImage i(206,174,QImage::Format_RGB32); i.fill(Qt::white); return i; }
void makePotFrames() {}
}
