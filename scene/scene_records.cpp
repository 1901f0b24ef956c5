#include "scene/scene_records.h"

#include "state/game_globals.h"

int32_t THiddenObject::Load(const std::string& folder) {
  Image = gfx_load_image(kItemsFolder + folder + "/" + objectImageName, 0);
  Pixmap = gfx_lock_image(Image, 0, 1, 1);
  imgWidth = gfx_image_width(Image);
  imgHeight = gfx_image_height(Image);
  return 0;
}

int32_t THiddenObject::Draw() {
  gfx_draw_image(Image, static_cast<float>(objectPosX - gScreenOffsetX), static_cast<float>(objectPosY), 0);
  return 0;
}

int32_t TQuestObject::Load() {
  Image = gfx_load_image(kQuestItemsFolder + ImageName, 0);
  imgWidth = gfx_image_width(Image);
  imgHeight = gfx_image_height(Image);
  return 0;
}

int32_t TQuestObject::Draw() {
  gfx_draw_image(Image, static_cast<float>(PosX - gScreenOffsetX), static_cast<float>(PosY), 0);
  return 0;
}
