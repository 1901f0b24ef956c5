/*
 * Loads, measures and draws the objects of a location at their layout place minus gScreenOffsetX.
 * Each PictureLoad only returns a request; the picture exists, and can be measured or locked, once
 * the batch load has run and PictureLoaded is called.
 */
#include "scene/scene_records.h"

#include "state/game_globals.h"

TImageLoad THiddenObject::PictureLoad(const std::string& folder) {
  // The path joins the items folder, the location's own folder, a slash and the object's file
  // name.
  return {&Image, kItemsFolder + folder + "/" + objectImageName, 0};
}

void THiddenObject::PictureLoaded() {
  Pixmap = gfx_lock_image(Image, 0, 1, 1);
  imgWidth = gfx_image_width(Image);
  imgHeight = gfx_image_height(Image);
}

int32_t THiddenObject::Draw() {
  gfx_draw_image(Image, static_cast<float>(objectPosX - gScreenOffsetX), static_cast<float>(objectPosY), 0);
  return 0;
}

TImageLoad TQuestObject::PictureLoad() { return {&Image, kQuestItemsFolder + ImageName, 0}; }

void TQuestObject::PictureLoaded() {
  imgWidth = gfx_image_width(Image);
  imgHeight = gfx_image_height(Image);
}

int32_t TQuestObject::Draw() {
  gfx_draw_image(Image, static_cast<float>(PosX - gScreenOffsetX), static_cast<float>(PosY), 0);
  return 0;
}
