// Loading a location: the pictures all locations share, the level file, the
// pictures of the level, and what a change of location drops.

#include "platform/clock.h"
#include "platform/random.h"
#include "scene/scene.h"
#include "scene/shared_pictures.h"

namespace {
// A sparkle timer sits 40 px up and left of its object's centre; drawing
// moves 40 px more, which centres the 160 px sparkle on the object.
constexpr int32_t kSparkleOffset = 40;
// A sparkle's first rest counts from 1 to 5 s after loading, so it first
// plays 6 to 10 s after loading.
constexpr double kSparkleStartMinS = 1.0;
constexpr double kSparkleStartMaxS = 5.0;
}  // namespace

int32_t TScene::loadGraphicsForGame() {
  numberOfAnims = kNumberOfAnimSlots;
  anim.clear();
  for (int32_t i = 0; i < numberOfAnims; ++i) anim.push_back(std::make_shared<TAnimation>());
  numberOfAnims2 = kNumberOfAnim2Slots;
  anim2.clear();
  for (int32_t i = 0; i < numberOfAnims2; ++i) anim2.push_back(std::make_shared<TAnimation2>());
  for (const TStripSlotPicture& s : kSharedStripSlots) anim[s.slot]->Load(s.file, s.cellWidth, s.cellHeight, s.frames);
  for (const TNumberedSlotPicture& s : kSharedNumberedSlots) anim2[s.slot]->Load(s.folder, s.frames);

  animExplosion = std::make_shared<TAnimation>();
  animExplosion->Load(kExplosionStrip.file, kExplosionStrip.cellWidth, kExplosionStrip.cellHeight,
                      kExplosionStrip.frames);
  sceneExplosion = TSceneAnimation{};

  imageScanteie.clear();
  for (const char* address : kSparkPictures) imageScanteie.push_back(gfx_load_image(address, kImageAutoFlags));
  imageScanteieGlow.clear();
  for (const char* address : kSparkGlowPictures) imageScanteieGlow.push_back(gfx_load_image(address, kImageAutoFlags));

  imageLogicFlag.assign(kOverlaySlots, nullptr);

  font = gfx_load_image_font(kGameFont, kGameFontSize, kGameFontStyle);
  gfx_set_image_font(font);

  blackLabel = gfx_load_image(kBlackLabelPicture, kImageAutoFlags);
  return 0;
}

int32_t TScene::loadScene() {
  // The background and the objects' pictures, decoded together in this order.
  std::vector<TImageLoad> loads = {{&objectBackgroundImage, kLevelsFolder + backgroundImageName, 0}};
  for (THiddenObject& o : ho) loads.push_back(o.PictureLoad(itemsFolder));
  for (TQuestObject& o : qo) loads.push_back(o.PictureLoad());
  gfx_load_images(loads);
  for (THiddenObject& o : ho) o.PictureLoaded();
  for (TQuestObject& o : qo) o.PictureLoaded();

  qoAnim.assign(qo.size(), TQuestObjectAnimation{});
  for (size_t i = 0; i < qo.size(); ++i) {
    const TQuestObject& o = qo[i];
    TQuestObjectAnimation& a = qoAnim[i];
    a.posX = o.PosX + o.imgWidth / 2 - kSparkleOffset;
    a.posY = o.PosY + o.imgHeight / 2 - kSparkleOffset;
    a.currentFrame = 0;
    a.pauseElapsed = 1.0f;
    const double r = math_random_between(kSparkleStartMinS, kSparkleStartMaxS);
    // Loading is given no time: the clock (the frame's, when a fade loads).
    a.pauseLastElapsed = static_cast<float>(static_cast<double>(sys_clock_ms()) + r * 1000.0);
  }
  return 0;
}

int32_t TScene::unloadSceneGraphics() {
  for (int32_t i = 0; i < numberOfAnims && i < static_cast<int32_t>(anim.size()); ++i) {
    if (i != kAnimPoiStar && i != kAnimQuestSparkle) anim[i] = nullptr;
  }
  for (int32_t i = 0; i < numberOfAnims2 && i < static_cast<int32_t>(anim2.size()); ++i) {
    if (i != kAnim2HiddenObjectMarker) anim2[i] = nullptr;
  }
  for (int32_t i = 0; i < kFirstKeptOverlaySlot && i < static_cast<int32_t>(imageLogicFlag.size()); ++i) {
    imageLogicFlag[i] = nullptr;
  }
  return 0;
}

int32_t TScene::nextScene(int32_t id) {
  // A level that cannot be read keeps the whole location as it is, overlays
  // included, so the scene never shows one location's pictures with another's
  // rules.
  const int32_t read = parseDoc(levelFileName(id));
  if (read != kLevelRead) return read;
  unloadSceneGraphics();
  loadSceneGraphics(id);
  return kLevelRead;
}

int32_t TScene::finishLoadingTheScene() {
  if (sceneType == kSceneTypeHiddenObject) chooseHO();
  loadScene();
  return 0;
}
