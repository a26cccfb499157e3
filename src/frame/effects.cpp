// The 3-D effect device and its textures, created when the display initialises.
#include "frame/form.h"
#include "frame/globals.h"

void TForm1::DXDrawInitialize(TObject*) {
  if (!use3d) return;
}
