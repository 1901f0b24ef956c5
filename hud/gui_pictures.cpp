// loadGraphics: every picture of the HUD, from the picture archive.
#include <iterator>
#include <string>

#include "hud/gui.h"
#include "logic/game_ids.h"
#include "platform/text.h"

namespace {

// Inventory item pictures by item id; several items share one.
constexpr const char* kInventoryFiles[] = {
    "chiesel",      "stone",        "hammer",        "rope",          "gearwheel1",  "gearwheel2",
    "gearwheel3",   "gearwheel4",   "metalring",     "symbols",       "axe",         "knife",
    "rustyKey",     "plier",        "fuse",          "newspaper",     "goldKey",     "stoneleft",
    "stoneright",   "knob",         "trophyboat",    "trophygreenhouse", "trophyoffice", "vinylDisk",
    "trophybedroom", "trophygardenshed", "tweezers", "key1",          "key2",        "key3",
    "key4",         "rock",         "queen",         "smallKey",      "corkScrew",   "crowbar",
    "capsule",      "faucet",       "crystalBlue",   "jerrycan",      "funnel",      "hose",
    "wire",         "aligatorClip", "medallionHammer", "handle",      "metalicPiece", "rubyRight",
    "rubyLeft",     "craneLever",   "handkerchief",  "tinyKey",       "fish",        "bucket",
    "hutKey",       "saphire1",     "fishingRod",    "gasLamp",       "saw",         "saphire1",
    "trowel",       "ringHandle",   "ringHandle",    "pickaxe",       "matches",     "seeds",
    "sulf",         "boards",       "scissors",      "chestKey",      "waterBucket", "chestKey",
    "swordHandle",  "blade",        "rose",          "saphire1",      "fitil",       "dynamite",
    "dynamite2",    "cross",        "magnet",        "crystalPink",   "diamondRing", "runes",
    "seahorse",     "electricLamp", "electricLamp",  "metallicWheel", "torch",       "piston",
    "yellow",       "red",          "blue",          "acid",          "crystalGreen", "acidPotion",
};
// loadGraphics reads one name for each id below kNumberOfInventoryItems, so the table must be at
// least that long; the assert fixes its length at 96.
static_assert(std::size(kInventoryFiles) == 96);
// Items from this id on are read through the archive's other spelling.
constexpr int32_t kFirstCapitalisedInventoryItem = 80;
// Ids from 80 on use this full archive path instead of the GUI folder. Id 79 (cross) comes from
// gui/inventory/cross.png, while id 80 (magnet) comes from here.
constexpr const char* kCapitalisedInventoryFolder = "zip::Graphics.zip//Graphics/gui/inventory/";

constexpr int kNoFlags = 0;

// A single picture, or a strip of `frames` cells cellW x cellH.
struct PictureRow {
  // Pointer to the TGui member the picture is loaded into, so that a single table can fill every
  // field through this->*field.
  Image TGui::*field;
  const char* path;  // under kGuiGraphicsFolder
  int flags;
  int32_t cellW = 0, cellH = 0, frames = 0;  // frames 0: a single picture
};
// This is the first batch, loaded in table order. A row with three numbers is a strip; for
// example, the compass is 54 cells of 93 x 99.
constexpr PictureRow kPictures[] = {
    {&TGui::imageCursor, "gui/cursor.png", kImageAutoFlags},
    {&TGui::imageNav0, "gui/navup.png", kImageAutoFlags},
    {&TGui::imageNav1, "gui/navright.png", kImageAutoFlags},
    {&TGui::imageNav2, "gui/navdown.png", kImageAutoFlags},
    {&TGui::imageNav3, "gui/navleft.png", kImageAutoFlags},
    {&TGui::imageNavAction, "gui/navaction.png", kImageAutoFlags},
    {&TGui::imageNavGrab, "gui/navgrab.png", kImageAutoFlags},
    {&TGui::imageNavObserve, "gui/navobserve.png", kImageAutoFlags},
    {&TGui::imageCursorSpark, "gui/cursorspark.png", kImageAutoFlags, 64, 64, 14},
    {&TGui::cursorImage, "cursor.bmp", kImageAutoFlags},
    {&TGui::imageMenuAndHint, "gui/hud_109_585.png", kImageAutoFlags},
    {&TGui::imageInventoryBoard, "gui/inventoryBoard235_606.png", kImageAutoFlags},
    {&TGui::imageBusola, "gui/busola.png", kImageAutoFlags, 93, 99, 54},
    {&TGui::imageJournal, "gui/journal.png", kImageAutoFlags, 123, 122, 10},
    {&TGui::imageButtonSkip, "gui/skip_1057_735.png", kImageAutoFlags},
    {&TGui::imageButtonTime, "gui/time_1057_735.png", kImageAutoFlags},
    {&TGui::imageMinigameButtons, "gui/minigame.png", kImageAutoFlags},
    {&TGui::imageMinigameReset, "gui/reset_over_61_103.png", kImageAutoFlags},
    {&TGui::imageMinigameHint, "gui/hint_over_61_42.png", kImageAutoFlags},
    {&TGui::imageBlueCrystalSpin, "gui/bluespin.png", kImageAutoFlags, 49, 77, 16},
    {&TGui::imageYellowCrystalSpin, "gui/yellowspin.png", kImageAutoFlags, 49, 77, 16},
    {&TGui::imageMagentaCrystalSpin, "gui/magentaspin.png", kImageAutoFlags, 49, 77, 16},
    {&TGui::animBlueCrystalFill, "gui/bluefill.png", kImageAutoFlags, 49, 77, 6},
    {&TGui::animYellowCrystalFill, "gui/yellowfill.png", kImageAutoFlags, 49, 77, 6},
    {&TGui::imageMenuAnimation, "gui/menuanimation.png", kImageAutoFlags, 83, 22, 30},
    {&TGui::imageHintAnimation, "gui/hintanimation.png", kImageAutoFlags, 62, 22, 30},
    {&TGui::imageSkipAnimation, "gui/skipanimation.png", kImageAutoFlags, 62, 22, 30},
    {&TGui::imageTimeAnimation, "gui/timeanimation.png", kImageAutoFlags, 62, 22, 30},
    {&TGui::imageTooltip, "gui/tooltip_inventory.png", kImageAutoFlags},
    {&TGui::imageLeftArrow, "gui/leftArrow.png", kNoFlags},
    {&TGui::imageRightArrow, "gui/rightArrow.png", kNoFlags},
    {&TGui::imageLeftArrowMouseOver, "gui/leftArrowMouseOver.png", kNoFlags},
    {&TGui::imageRightArrowMouseOver, "gui/rightArrowMouseOver.png", kNoFlags},
    {&TGui::imageInventorySlots, "gui/slots_362x673.png", kNoFlags},
    {&TGui::imageJournalBig, "gui/jurnal.png", kNoFlags},
    {&TGui::imageMap1UI, "gui/map_1.png", kImageAutoFlags},
    {&TGui::imageMap2UI, "gui/map_2.png", kImageAutoFlags},
    {&TGui::imageMapIcon, "gui/thumbs_map_1_03.png", kImageAutoFlags, 124, 124, 7},
    {&TGui::imageMapClose, "gui/closeMap.png", kImageAutoFlags},
    {&TGui::imageMsgItemFound, "gui/object_found_dialog_471_226.png", kNoFlags},
    {&TGui::blackLabel, "gui/blacklabel.png", kNoFlags},
    {&TGui::imageDialog, "gui/storyBox.png", kNoFlags},
    {&TGui::imageMenuInGame, "gui/ingamemenu.png", kNoFlags},
    {&TGui::imageMouseOverResume, "gui/resume_579_208.png", kNoFlags},
    {&TGui::imageMouseOverMainMenu, "gui/mainmenu_579_429.png", kNoFlags},
    {&TGui::imageMouseOverYes, "gui/yes_482_437.png", kNoFlags},
    {&TGui::imageMouseOverNo, "gui/no_675_437.png", kNoFlags},
    {&TGui::imageMenuInGameExit, "gui/quit_418_218.png", kNoFlags},
    {&TGui::imageMenuInGameExitHo, "gui/quit_minigame_418_218.png", kNoFlags},
    {&TGui::imageMenuBulina, "gui/bulina.png", kNoFlags},
};
// Loaded with the handle at the centre: they are drawn rotated about it.
constexpr PictureRow kCentredPictures[] = {
    {&TGui::particle1, "gui/p_smoke.png", kImageAutoFlags},
    {&TGui::imageHintSmoke, "gui/smoke.png", kImageAutoFlags},
};

// One file per tutorial page, indexed by page number, so page 7, the last, is time_524_459.png.
constexpr const char* kTutorialFiles[kTutorialPages] = {
    "menu_53_593.png", "journal_24_483.png", "map_95_477.png",  "inventory_486_485.png",
    "items.png",       "hint_420_459.png",   "skip_524_459.png", "time_524_459.png",
};

// Every effect listed here is cut into 128 x 128 cells, and frames gives the number of cells.
struct AnimationRow {
  TAnimation TGui::*field;
  const char* name;  // under the anim folder
  int32_t frames;
};
constexpr int32_t kEffectCell = 128;
// These are loaded one by one through TAnimation::Load after the first two batches, not through
// gfx_load_images.
constexpr AnimationRow kAnimations[] = {
    {&TGui::guiAnimationHint, "fxHint.png", 31},
    {&TGui::guiAnimationJournal1, "fxJournal.png", 44},
    {&TGui::guiAnimationSpoof, "spoof.png", 14},
};

// Builds a batch entry that will load path, taken under the GUI graphics folder, into the given
// Image with the given flags.
TImageLoad guiPicture(Image& into, const std::string& path, int flags) {
  return {&into, kGuiGraphicsFolder + path, flags};
}

// A row with frames 0 becomes a plain load; otherwise the entry also carries the strip's cell size
// and frame count.
TImageLoad pictureLoad(Image& into, const PictureRow& row) {
  const std::string address = kGuiGraphicsFolder + std::string(row.path);
  if (row.frames == 0) return {&into, address, row.flags};
  return {&into, address, row.flags, true, row.cellW, row.cellH, 0, row.frames};
}

// `count` pictures prefix + k + suffix (k from `first`), flags 0.
void loadNumbered(std::vector<TImageLoad>& loads, std::vector<Image>& pictures, const std::string& prefix,
                  int32_t first, int32_t count, const std::string& suffix) {
  // The vector is sized before any address is taken, because each entry keeps a pointer to its
  // element until gfx_load_images runs; resizing it in between would leave those pointers
  // dangling.
  pictures.assign(count, nullptr);
  // With prefix gui/char and first 0, this gives gui/char0.png, gui/char1.png and so on; journal
  // pages and maze pieces start at 1.
  for (int32_t k = 0; k < count; ++k)
    loads.push_back(guiPicture(pictures[k], prefix + txt_from_int(first + k) + suffix, kNoFlags));
}

}  // namespace

int32_t TGui::loadGraphics() {
  // Each batch is decoded together, in this order.
  std::vector<TImageLoad> loads;
  for (const PictureRow& row : kPictures) loads.push_back(pictureLoad(this->*row.field, row));
  gfx_load_images(loads);
  // loads is emptied after each batch so that no picture is loaded a second time.
  loads.clear();
  // Centred handles are switched on only while the second batch loads, so only the two smoke
  // pictures get them. The setting is back at 0 before the effects and the third batch.
  gfx_set_auto_center_handle(1);
  for (const PictureRow& row : kCentredPictures) loads.push_back(pictureLoad(this->*row.field, row));
  gfx_load_images(loads);
  loads.clear();
  gfx_set_auto_center_handle(0);
  for (const AnimationRow& row : kAnimations) (this->*row.field).Load(row.name, kEffectCell, kEffectCell, row.frames);

  // Filled with null first, so that every id has a fixed slot whose address the third batch can
  // keep.
  imageInventoryObject.assign(kNumberOfInventoryItems, nullptr);
  for (int32_t id = 0; id < kNumberOfInventoryItems; ++id) {
    const std::string file = std::string(kInventoryFiles[id]) + ".png";
    loads.push_back(id < kFirstCapitalisedInventoryItem
                        ? guiPicture(imageInventoryObject[id], "gui/inventory/" + file, kNoFlags)
                        : TImageLoad{&imageInventoryObject[id], kCapitalisedInventoryFolder + file, kNoFlags});
  }
  loadNumbered(loads, imageJournalPage, "gui/journal/page", 1, kNumberOfJournalPages, ".png");
  loadNumbered(loads, imageJournalPageMaze, "gui/journal/maze", 1, kNumberOfMazePieces, ".png");
  loadNumbered(loads, imageJournalCharacter, "gui/journal/", 0, kJournalPortraits, ".png");
  loadNumbered(loads, imageDialogChar, "gui/char", 0, kDialogPortraits, ".png");

  // Each call resets the tutorial count and restarts at page 0.
  numberOfTutorial = kTutorialPages;
  currentTutorial = 0;
  imageTutorialBox.assign(numberOfTutorial, nullptr);
  for (int32_t k = 0; k < numberOfTutorial; ++k)
    loads.push_back(guiPicture(imageTutorialBox[k], std::string("gui/tutorial/") + kTutorialFiles[k], kNoFlags));
  // The third batch loads the inventory, journal, portrait and tutorial pictures together;
  // makeLayoutTables runs only after it.
  gfx_load_images(loads);

  makeLayoutTables();
  return 0;
}
