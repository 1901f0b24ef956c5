// The menu's pictures and fonts.
#include <string>
#include <vector>

#include "frontend/menu.h"
#include "frontend/menu_pictures.h"
#include "platform/damaged_reads.h"
#include "platform/font.h"
#include "platform/image.h"

namespace {
// Addresses with this prefix are read from the archive; readFromTheArchive tells them apart from
// the logos by this prefix.
constexpr const char* kMenuFolder = "zip::graphics.zip//graphics/menu/";
constexpr const char* kFontFile = "zip::graphics.zip//graphics/Melbourne_reg.otf";
constexpr int kNoFlags = 0;
constexpr int kListFontSize = 32;
constexpr int kListFontStyle = 5;
constexpr int kNameFontSize = 48;
constexpr int kNameFontStyle = 1;

// The normal, "over" and pressed files of one shared button picture, loaded into the same index of
// the three picture arrays.
struct ButtonPictures {
  int32_t picture;
  const char* normal;
  const char* over;
  const char* pressed;
};

// Button pictures 0 to 4 are named after their slot.
constexpr ButtonPictures kButtonPictureFiles[] = {
    {kPictureOk, "ok.png", "okover.png", "okpressed.png"},
    {kPictureNew, "new.png", "newover.png", "newpressed.png"},
    {kPictureDelete, "del.png", "delover.png", "delpressed.png"},
    {kPictureStart, "start.png", "startover.png", "startpressed.png"},
    {kPictureYes, "yes.png", "yes2.png", "yes3.png"},
    {kPictureNo, "no.png", "no2.png", "no3.png"},
};

// Same order as imageMenuWindow and kWindowAt, so entry i belongs to screen i + 1.
constexpr const char* kWindowFiles[kMenuWindows] = {
    "profiles_446_82.png",   "newGame_447_82.png",     "options_447_82.png",        "credits_447_82.png",
    "exitGame_437_167.png", "newProfile_437_167.png", "deleteProfile_437_167.png",
};

constexpr const char* kBioFiles[kBioPictures] = {"halvard.png", "liora.png", "corvin_751_125.png", "doctor.png"};

// Every picture of the menu, into its field of `menu`, in the order they load.
std::vector<TImageLoad> pictureLoads(TMenu& menu) {
  std::vector<TImageLoad> loads;
  // Prefixes every file with the menu folder, so each of these loads counts as an archive read.
  const auto menuPicture = [&loads](Image& into, const std::string& file) {
    loads.push_back({&into, kMenuFolder + file, kNoFlags});
  };
  // The logos are plain files of the game folder.
  loads.push_back({&menu.imageLogoPublisher, "logo.jpg", kNoFlags});
  loads.push_back({&menu.imageLogoTesmar, "tesmarlogo.jpg", kNoFlags});
  menuPicture(menu.imageMenuBackground, "mainmenu.jpg");
  menuPicture(menu.imageLoadingScreen, "loadingScreen.jpg");
  menuPicture(menu.imageGameLogo, "gameLogo.png");
  for (int32_t i = 0; i < kBioPictures; ++i) menuPicture(menu.imageBio[i], kBioFiles[i]);
  // The five main buttons use their slot number as file name, for example 2.png, 2over.png and
  // 2pressed.png for slot 2.
  for (int32_t slot = kButtonProfiles; slot <= kButtonExit; ++slot) {
    const std::string number = std::to_string(slot);
    menuPicture(menu.imageMenuButton[slot], number + ".png");
    menuPicture(menu.imageMenuButtonOver[slot], number + "over.png");
    menuPicture(menu.imageMenuButtonPressed[slot], number + "pressed.png");
  }
  // The shared pictures go into the indexes their kPicture values give, after the main buttons.
  for (const ButtonPictures& files : kButtonPictureFiles) {
    menuPicture(menu.imageMenuButton[files.picture], files.normal);
    menuPicture(menu.imageMenuButtonOver[files.picture], files.over);
    menuPicture(menu.imageMenuButtonPressed[files.picture], files.pressed);
  }
  menuPicture(menu.imageMenuCheckbox, "checkbox.png");
  menuPicture(menu.imageMenuCheckboxOver, "checkboxOver.png");
  menuPicture(menu.imageMenuCheckboxSelect, "checkbox3.png");
  menuPicture(menu.imageMenuSlider, "slide.png");
  menuPicture(menu.imageMenuSliderOver, "slide2.png");
  menuPicture(menu.imageMenuSelectNormal, "normal_481_264.png");
  menuPicture(menu.imageMenuSelectHard, "hard_481_382.png");
  for (int32_t i = 0; i < kMenuWindows; ++i) menuPicture(menu.imageMenuWindow[i], kWindowFiles[i]);
  // loadGraphics and preloadGraphics both build this list, so the background start and the real
  // load ask for the same files in the same order.
  return loads;
}

// The font and the menu pictures come from the archive; the logos do not.
bool readFromTheArchive(const std::string& address) {
  // rfind with position 0 only tests the start, so it is a prefix check: a menu picture address
  // matches and "logo.jpg" does not.
  return address == kFontFile || address.rfind(kMenuFolder, 0) == 0;
}

}  // namespace

int32_t TMenu::loadGraphics() {
  // Decoded together, in this order.
  gfx_load_images(pictureLoads(*this));
  // Both fonts come from the one file, at sizes 32 and 48.
  fontProfilesList = gfx_load_image_font(kFontFile, kListFontSize, kListFontStyle);
  fontNewProfile = gfx_load_image_font(kFontFile, kNameFontSize, kNameFontStyle);
  // The list font stays current afterwards; the main menu draws the player name in whatever font
  // is current.
  gfx_set_image_font(fontProfilesList);
  // The first damaged read from the archive decides the result; damaged logo reads are ignored.
  for (const std::string& address : media_take_damaged_reads())
    if (readFromTheArchive(address)) return kMenuGraphicsDamaged;
  return 0;
}

void TMenu::preloadGraphics() {
  // A throwaway menu only gives pictureLoads fields to point at; those pointers refer to this
  // local, which ends with the call.
  TMenu unused;  // the loads' fields are not filled
  gfx_preload_images(pictureLoads(unused));
  gfx_preload_font(kFontFile);
}
