/*
 * Runs the laboratory in three steps: using the items, mixing, and making the acid. The glasses
 * are TPahar objects built from one table, and the jar's state is held in two colour strings and
 * one sequence number. checkInput first takes the four items through the prologue; after that, a
 * press picks up a filled glass and a later press on the jar pours it. The second primary pour, or
 * the orange pour of the acid sequence, starts a reaction. update judges the reaction a second
 * later, filling the mixed glass or making the acid, and input waits until then. Item use and the
 * acid are written to gGameLogic, and reset rebuilds the glasses from it.
 */
#include "minigames/lab.h"

#include "minigames/minigame_common.h"
#include "platform/gfx.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

// The items used on the table.
constexpr int32_t kItemYellow = 90;
constexpr int32_t kItemRed = 91;
constexpr int32_t kItemBlue = 92;
constexpr int32_t kItemRecipe = 93;

// Glass indexes.
constexpr int32_t kRed = 0;
constexpr int32_t kBlue = 1;
constexpr int32_t kYellow = 2;
constexpr int32_t kGreen = 3;
constexpr int32_t kMagenta = 4;
constexpr int32_t kOrange = 5;

struct GlassRow {
  int32_t x, y, width, height;
  const char* color;
};
constexpr GlassRow kGlasses[kLabGlasses] = {
    {603, 152, 80, 130, "red"},      {660, 183, 79, 130, "blue"},    {721, 164, 77, 133, "yellow"},
    {640, 373, 85, 147, "green"},    {720, 373, 85, 147, "magenta"}, {791, 373, 85, 373, "orange"},
};

// Two primaries poured, in either order, fill this glass.
struct Mixture {
  const char* first;
  const char* second;
  int32_t glass;
};
// update looks these up in both orders; two pours of the same colour fill nothing.
constexpr Mixture kMixtures[] = {
    {"red", "blue", kMagenta},
    {"red", "yellow", kOrange},
    {"blue", "yellow", kGreen},
};

// Jar layers: the picture of each primary as first and as second pour, and
// of each acid step.
struct JarLayer {
  const char* color;
  int32_t firstPicture, secondPicture;
};
// These are indexes into imagePahar: red poured first draws picture 0 and yellow poured second
// draws picture 5, while the acid steps use pictures 6 to 8, given by statusBorcan3 itself.
constexpr JarLayer kJarLayers[] = {{"red", 0, 1}, {"blue", 2, 3}, {"yellow", 4, 5}};

struct Rect {
  int32_t left, top, right, bottom;
  bool holds(int32_t x, int32_t y) const {
    const int32_t off = gScreenOffsetX;
    // Strict on every side; x is shifted by the screen offset, y is not.
    return left - off < x && x < right - off && top < y && y < bottom;
  }
};
constexpr Rect kJar = {591, 287, 659, 391};
constexpr Rect kAcid = {685, 252, 768, 414};

constexpr int32_t kJarX = 594;
constexpr int32_t kJarY = 297;
constexpr int32_t kAcidX = 692;
constexpr int32_t kAcidY = 260;
constexpr int32_t kInstructionsX = 490;
constexpr int32_t kInstructionsY = 381;
constexpr float kReactionMs = 1000.0f;

bool glassHit(const TPahar& glass, int32_t x, int32_t y) {
  const int32_t off = gScreenOffsetX;
  return glass.posX - off < x && x < glass.posX + glass.width - off && glass.posY < y &&
         y < glass.posY + glass.height;
}

// The model's flag of a primary glass.
int32_t& primaryUsed(int32_t glass) {
  TGameLogic& model = *gGameLogic;
  if (glass == kRed) return model.labChemicalRedUsed;
  if (glass == kBlue) return model.labChemicalBlueUsed;
  // Called only with kRed, kBlue or kYellow; any other index falls through to the yellow flag.
  return model.labChemicalYellowUsed;
}

}  // namespace

// Each glass starts empty; reset then fills it from the model.
int32_t TPahar::init(int32_t x, int32_t y, int32_t w, int32_t h, const std::string& colour) {
  posX = x;
  posY = y;
  width = w;
  height = h;
  color = colour;
  isFill = 0;
  return 0;
}

int32_t TMiniGameLab::reset() {
  const TGameLogic& model = *gGameLogic;
  // A primary glass is full exactly while its chemical is marked used in the model, so its fill
  // outlives this object.
  pahar[kRed].isFill = model.labChemicalRedUsed;
  pahar[kBlue].isFill = model.labChemicalBlueUsed;
  pahar[kYellow].isFill = model.labChemicalYellowUsed;
  for (int32_t i = kGreen; i <= kOrange; ++i) pahar[i].isFill = 0;
  // Once the acid is made every glass is shown full, the mixed ones included, since their own
  // fills are not stored in the model.
  if (model.labChemicalAcidFacut == 1)
    for (TPahar& glass : pahar) glass.isFill = 1;
  // The jar is emptied and any running reaction dropped, so after reset a half-made mix is gone
  // while used primaries stay full.
  paharSelectat = kNoGlass;
  statusBorcan1 = kJarEmpty;
  statusBorcan2 = kJarEmpty;
  statusBorcan3 = kAcidNotReady;
  isMakingReaction = 0;
  timeLastCheck = 0;
  cele3Facute = 0;
  return 0;
}

int32_t TMiniGameLab::checkHand() { return 0; }

int32_t TMiniGameLab::init() {
  imagePahar.assign(kLabJarPictures, nullptr);
  imagePahar2.assign(kLabGlasses, nullptr);
  imageIcon.assign(kLabGlasses, nullptr);
  // The glasses are built from the table before reset, which reads and changes them; reset also
  // reads gGameLogic.
  pahar.assign(kLabGlasses, TPahar{});
  for (int32_t i = 0; i < kLabGlasses; ++i) {
    const GlassRow& g = kGlasses[i];
    pahar[i].init(g.x, g.y, g.width, g.height, g.color);
  }
  reset();
  initCommonFlags(*this, &isPlayable);
  return 0;
}

int32_t TMiniGameLab::loadGraphics() {
  loadMinigameBackground(*this);
  loadBackAndHelp(*this);
  const std::string folder = minigamePictureFolder(kId);
  // Jar pictures are named by index, 0.png to 9.png, matching the JarLayer and acid-step indexes.
  for (int32_t k = 0; k < kLabJarPictures; ++k) imagePahar[k] = gfx_load_image(folder + std::to_string(k) + ".png", 0);
  for (int32_t k = 0; k < kLabGlasses; ++k) {
    imagePahar2[k] = gfx_load_image(folder + "pahar" + std::to_string(k) + ".png", 0);
    imageIcon[k] = gfx_load_image(folder + "icon" + std::to_string(k) + ".png", 0);
  }
  imageAcid = gfx_load_image(folder + "acid_692_260.png", 0);
  imageInstructions = gfx_load_image(folder + "hint_490_381.png", 0);
  return 0;
}

int32_t TMiniGameLab::unloadGraphics() {
  unloadCommonPictures(*this);
  for (Image& picture : imagePahar) picture = nullptr;
  for (Image& picture : imagePahar2) picture = nullptr;
  for (Image& picture : imageIcon) picture = nullptr;
  imageAcid = nullptr;
  imageInstructions = nullptr;
  return 0;
}

int32_t TMiniGameLab::checkInput(int32_t x, int32_t y, int32_t heldItem) {
  // The four items, one per press, each taken out of the inventory here.
  auto useItem = [this](int32_t held) {
    TGameLogic& model = *gGameLogic;
    int32_t glass = kNoGlass;
    if (held == kItemRecipe) model.labChemicalHintUsed = 1;
    if (held == kItemRed) glass = kRed;
    if (held == kItemBlue) glass = kBlue;
    if (held == kItemYellow) glass = kYellow;
    if (glass != kNoGlass) {
      primaryUsed(glass) = 1;
      pahar[glass].isFill = 1;
    }
    // Only the four lab items count as used and leave the inventory; for any other held item the
    // lambda returns false and leaves the inventory as it is.
    const bool used = held == kItemRecipe || glass != kNoGlass;
    if (used) model.InvetoryObject[held].taken = 0;
    // This is checked after every use, so the game becomes playable, here and in the model's scene
    // flag, on the press that uses the last of the four items, in any order.
    if (model.labChemicalRedUsed == 1 && model.labChemicalBlueUsed == 1 && model.labChemicalYellowUsed == 1 &&
        model.labChemicalHintUsed == 1) {
      isPlayable = 1;
      model.logicMinigame[kId].sceneMayBePlayed = 1;
    }
    return used;
  };
  if (checkInputPrologue(*this, x, y, heldItem, &isPlayable, useItem) != TPrologue::Own) return 0;
  // A press on the back area sets isAbandon here too, and the press still runs through the rest of
  // the method.
  if (inBackArea(x, y)) isAbandon = 1;

  io_print("before isMakingReaction");
  // While a reaction runs, every press past the prologue is ignored, so the jar cannot take a
  // third pour before update judges the reaction.
  if (isMakingReaction == 1) return 0;
  io_print("after");

  // Once the acid is made, only a press on the acid matters.
  if (gGameLogic->labChemicalAcidFacut == 1) {
    io_print("acid facut = 1");
    if (kAcid.holds(x, y)) {
      io_print("isFInished = 1");
      isFinished = 1;
    }
    return 0;
  }

  // Mixing picks the primaries, the acid sequence the mixed colours; where
  // two glasses are hit the higher index wins.
  const int32_t first = cele3Facute == 0 ? kRed : kGreen;
  // Glasses 0-2 can be picked before all mixed colours exist, and 3-5 after; a glass must be full
  // to be picked.
  for (int32_t i = first; i < first + 3; ++i)
    if (glassHit(pahar[i], x, y) && pahar[i].isFill == 1) paharSelectat = i;
  // A press on a glass returns here with the glass still carried, so pouring takes a second press
  // on the jar.
  if (!kJar.holds(x, y) || paharSelectat == kNoGlass) return 0;

  if (cele3Facute == 0) {
    if (statusBorcan1 == kJarEmpty) {
      // The first pour only records the colour; nothing is judged until the second.
      statusBorcan1 = pahar[paharSelectat].color;
    } else {
      statusBorcan2 = pahar[paharSelectat].color;
      isMakingReaction = 1;
      // Input is given no frame time: the reaction starts at the clock (the frame's time).
      timeLastCheck = static_cast<float>(sys_clock_ms());
    }
  } else {
    // The acid takes green, magenta, orange in that order; for example, green then orange falls to
    // the last branch and sets the sequence back to kAcidReady.
    if (statusBorcan3 == kAcidReady && paharSelectat == kGreen) {
      statusBorcan3 = kAcidGreenPoured;
    } else if (statusBorcan3 == kAcidGreenPoured && paharSelectat == kMagenta) {
      statusBorcan3 = kAcidMagentaPoured;
    } else if (statusBorcan3 == kAcidMagentaPoured && paharSelectat == kOrange) {
      statusBorcan3 = kAcidAllPoured;
      isMakingReaction = 1;
      // Input is given no frame time: the reaction starts at the clock (the frame's time).
      timeLastCheck = static_cast<float>(sys_clock_ms());
    } else if (statusBorcan3 >= kAcidReady && statusBorcan3 <= kAcidMagentaPoured) {
      statusBorcan3 = kAcidReady;
    }
  }
  // Cleared after any press on the jar, poured or not, so a glass that does not fit the sequence
  // is dropped too.
  paharSelectat = kNoGlass;
  return 0;
}

int32_t TMiniGameLab::update(float t) {
  // t is in the same milliseconds as timeLastCheck; a reaction started at 5000 is judged at the
  // first frame with t above 6000.
  if (isMakingReaction != 1 || !(t > timeLastCheck + kReactionMs)) return 0;
  io_print(statusBorcan1);
  io_print(statusBorcan2);
  // An acid reaction is recorded in the model, and the sequence is set back.
  if (statusBorcan3 == kAcidAllPoured) {
    statusBorcan3 = kAcidNotReady;
    gGameLogic->labChemicalAcidFacut = 1;
  }
  // For a mix, red then yellow matches the second row, for example, and fills the orange glass.
  for (const Mixture& m : kMixtures) {
    if ((statusBorcan1 == m.first && statusBorcan2 == m.second) ||
        (statusBorcan1 == m.second && statusBorcan2 == m.first))
      pahar[m.glass].isFill = 1;
  }
  isMakingReaction = 0;
  statusBorcan1 = kJarEmpty;
  statusBorcan2 = kJarEmpty;
  // Once all three mixed glasses are full, the game moves to the acid step, and from then on
  // presses pick from glasses 3-5.
  if (pahar[kGreen].isFill == 1 && pahar[kMagenta].isFill == 1 && pahar[kOrange].isFill == 1) {
    cele3Facute = 1;
    statusBorcan3 = kAcidReady;
  }
  return 0;
}

int32_t TMiniGameLab::render() {
  renderCommonStart(*this);
  const TGameLogic& model = *gGameLogic;
  const int32_t off = gScreenOffsetX;
  if (model.labChemicalHintUsed == 1)
    gfx_draw_image(imageInstructions, static_cast<float>(kInstructionsX - off), static_cast<float>(kInstructionsY));
  auto drawGlass = [&](int32_t i) {
    gfx_draw_image(imagePahar2[i], static_cast<float>(pahar[i].posX - off), static_cast<float>(pahar[i].posY));
  };
  // A carried glass is left out of its place while renderCursor draws it at the mouse.
  for (int32_t i = 0; i < kLabGlasses; ++i)
    if (pahar[i].isFill == 1 && i != paharSelectat) drawGlass(i);
  // The primaries whose chemical was used are drawn a second time, which
  // deepens their translucent pixels; a carried glass leaves its place empty.
  for (int32_t i = kRed; i <= kYellow; ++i)
    if (primaryUsed(i) == 1 && i != paharSelectat) drawGlass(i);

  const float jarX = static_cast<float>(kJarX - off);
  const float jarY = static_cast<float>(kJarY);
  for (const JarLayer& layer : kJarLayers)
    if (statusBorcan1 == layer.color) gfx_draw_image(imagePahar[layer.firstPicture], jarX, jarY);
  for (const JarLayer& layer : kJarLayers)
    if (statusBorcan2 == layer.color) gfx_draw_image(imagePahar[layer.secondPicture], jarX, jarY);
  // Only the poured acid steps 6-8 draw a layer, using the step as the picture index; kAcidReady
  // draws nothing.
  if (statusBorcan3 >= kAcidGreenPoured && statusBorcan3 <= kAcidAllPoured)
    gfx_draw_image(imagePahar[statusBorcan3], jarX, jarY);

  if (model.labChemicalAcidFacut == 1)
    gfx_draw_image(imageAcid, static_cast<float>(kAcidX - off), static_cast<float>(kAcidY));
  renderHelp(*this);
  return 0;
}

int32_t TMiniGameLab::renderCursor() {
  // Drawn at raw mouse coordinates, without the screen offset that layout positions take.
  if (paharSelectat != kNoGlass)
    gfx_draw_image(imageIcon[paharSelectat], static_cast<float>(inp_mouse_x()), static_cast<float>(inp_mouse_y()));
  renderBackArrow(*this);
  return 0;
}
