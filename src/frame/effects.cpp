// The 3-D effect device and its textures, created when the display initialises, and the
// per-frame effects pass.
#include "frame/effects.h"

#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "platform/errors.h"
#include "platform/paths.h"

// Display initialisation creates the effect device and fills the texture slots by particle kind.
// Each frame, draw_3d lets the particle engine update and then draw inside one scene, while
// RenderParticle looks up a kind's texture and hands it to the device.
platform::TPowerGraph* power_graph = nullptr;
std::array<std::unique_ptr<platform::TAGFImage>, kTextureSlots> agf_images;
TParticleEngine* particles = nullptr;

// The table is built once, on the first call, and stays alive, so the returned pointer remains
// valid. Names carry no folder; DXDrawInitialize prepends it. Kind 30, for example, gives
// "lavaw3.agf".
const char* TextureFileOf(int kind) {
  static const std::array<std::string, kTextureSlots> names = [] {
    std::array<std::string, kTextureSlots> n;
    n[0] = "texture1.agf";
    for (int k = 1; k <= 5; ++k) n[size_t(k)] = "glueex_64_" + std::to_string(k) + ".agf";
    n[6] = "glue_ex128.agf";
    n[7] = "glue_ex256.agf";
    for (int k = 12; k <= 19; ++k) n[size_t(k)] = "wolke" + std::to_string(k - 11) + ".agf";
    for (int k = 20; k <= 27; ++k) n[size_t(k)] = "spacew" + std::to_string(k - 19) + ".agf";
    for (int k = 28; k <= 35; ++k) n[size_t(k)] = "lavaw" + std::to_string(k - 27) + ".agf";
    for (int k = 36; k <= 38; ++k) n[size_t(k)] = "shild" + std::to_string(k - 35) + ".agf";
    for (int k = 39; k <= 45; ++k) n[size_t(k)] = "gluep" + std::to_string(k - 38) + ".agf";
    return n;
  }();
  // Slots 8..11 are never assigned, so their empty names end here as nullptr.
  if (kind < 0 || kind >= kTextureSlots || names[size_t(kind)].empty()) return nullptr;
  return names[size_t(kind)].c_str();
}

void RenderParticle(int kind, int x, int y, int pattern) {
  if (!power_graph || kind < 0 || kind >= kTextureSlots || !agf_images[size_t(kind)]) return;
  power_graph->RenderAdditive(*agf_images[size_t(kind)], x, y, pattern);
}

void TForm1::DXDrawInitialize(TObject*) {
  if (!use3d) return;
  // Initialisation can run again: the old device is deleted first, and each reloaded slot below
  // releases its previous image.
  delete power_graph;
  power_graph = new platform::TPowerGraph(&DXDraw);
  if (detail > 1) power_graph->SetLinearFilter(true);
  // Kinds in table order: 0..7, 12..19, 20..27, 28..35, 36..38, 39..45. A missing file leaves
  // its texture empty without a message; running out of memory is an error naming the file.
  for (int kind = 0; kind < kTextureSlots; ++kind) {
    const char* file = TextureFileOf(kind);
    if (!file) continue;
    const std::string path = platform::NativePath(app_dir + "grafik\\" + file);
    platform::LoadingFile(path, [&] {
      // The slot is filled before loading, so it is non-null even when LoadAgf finds no file.
      agf_images[size_t(kind)] = std::make_unique<platform::TAGFImage>();
      agf_images[size_t(kind)]->LoadAgf(path);
    });
  }
}

// Requires both power_graph and particles to be set, as neither is checked here.
void TForm1::draw_3d() {
  power_graph->BeginScene();
  particles->update_all();
  particles->draw_all();
  power_graph->EndScene();
}
