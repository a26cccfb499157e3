// The picture-list reader: a list file loaded as the game loads one, then every item drawn the
// ways the game draws pictures: cells clipped at every edge, out-of-range cell numbers, the
// scaled copy of a cell and the pixel test of two sprites.
#include <cstdlib>

#include "data_errors.h"
#include "fuzz_display.h"
#include "fuzz_entry.h"
#include "fuzz_files.h"
#include "platform/display.h"
#include "platform/picture_list.h"
#include "platform/sprite_engine.h"

using namespace platform;

namespace {

void DrawItem(TDXDraw& draw, TSpriteEngine& engine, const TPictureCollectionItem& item) {
  TDirectDrawSurface& dest = draw.Surface();
  const int count = item.PatternCount();
  if (count < 1 || item.CellWidth() < 1 || item.CellHeight() < 1) std::abort();  // the reader let a shapeless item in
  const int w = item.CellWidth(), h = item.CellHeight();
  for (int n : {-1, 0, 1, count / 2, count - 1, count}) {
    for (auto [x, y] : {std::pair{0, 0}, {-w + 1, -h + 1}, {800 - 1, 600 - 1}, {-w, 0}, {400 - w / 2, 300 - h / 2}})
      item.DrawPattern(dest, x, y, n);
    const TSurfaceView cell = item.PatternSurface(n);
    dest.BlitScaled({10, 10, 10 + 2 * w, 10 + 2 * h}, cell, {0, 0, cell.width, cell.height});
    (void)item.Opaque(n, w / 2, h / 2);
  }
  // Two pixel-tested sprites on top of each other, then shifted by half a cell.
  auto a = NewSprite<TImageSprite>(&engine);
  auto b = NewSprite<TImageSprite>(&engine);
  for (TImageSprite* s : {a.get(), b.get()}) {
    s->Image = &item;
    s->PixelTest = true;
    s->Width = w;
    s->Height = h;
    s->AnimLength = count;
  }
  b->AnimFirst = count - 1;
  (void)a->OverlapsWith(b.get());
  b->X = w / 2.0;
  b->Y = h / 2.0;
  (void)b->OverlapsWith(a.get());
  engine.DrawSprites();
  engine.FreeChildren();
}

}  // namespace

int fuzz::OneInput(const uint8_t* data, size_t size) {
  static const std::string path = (fuzz::ScratchDir() / "list.dxg").string();
  static TDXDraw& draw = fuzz::Display();
  static TSpriteEngine engine(&draw);
  fuzz::WriteBytes(path, data, size);
  TDXImageList list("fuzz");
  if (!fuzz::Step([&] { list.LoadListFile(path); })) return 0;
  // Drawing every item of a large list would only repeat itself.
  for (int i = 0; i < list.Items.Count() && i < 32; ++i) DrawItem(draw, engine, list.Items[i]);
  return 0;
}
