#include "frame/grafix.h"

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/paths.h"

const std::array<TImageListSlot, 24>& ImageListSlots() {
  static const std::array<TImageListSlot, 24> slots = {{
      {"sprtext", &sprtext_list},   {"sprtext2", &sprtext2_list},
      {"sprtext3", &sprtext3_list}, {"ship", &ship_list},
      {"item", &item_list},         {"partikel", &partikel_list},
      {"star", &star_list},         {"choose", &choose_list},
      {"equipp", &equipp_list},     {"dxbutton", &dxbutton_list},
      {"dxtransport", &dxtransport_list}, {"monster", &monster_list},
      {"monsterbreit", &monsterbreit_list}, {"dxboss", &dxboss_list},
      {"explosion", &explosion_list}, {"back", &back_list},
      {"back2", &back2_list},       {"menu", &menu_list},
      {"store", &store_list},       {"front", &front_list},
      {"monsterx", &monsterx_list}, {"laser", &laser_list},
      {"satelite", &satelite_list}, {"gwater", &gwater_list},
  }};
  return slots;
}

// One file after the other; a missing or corrupt file raises at that file, the lists before it
// stay loaded and the later ones stay empty.
void TForm1::load_grafix() {
  for (const TImageListSlot& slot : ImageListSlots()) {
    (*slot.list)->LoadListFile(platform::NativePath(app_dir + "grafik\\" + slot.name + ".dxg"));
  }
  wave_list->LoadListFile(platform::NativePath(app_dir + "sound\\dxwave.dxw"));
}
