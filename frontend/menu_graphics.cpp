// The menu's pictures and fonts.
#include <string>

#include "frontend/menu.h"
#include "frontend/menu_pictures.h"
#include "platform/font.h"
#include "platform/image.h"

namespace {
constexpr const char* kMenuFolder = "zip::graphics.zip//graphics/menu/";
constexpr const char* kFontFile = "zip::graphics.zip//graphics/Melbourne_reg.otf";
constexpr int kNoFlags = 0;
constexpr int kListFontSize = 32;
constexpr int kListFontStyle = 5;
constexpr int kNameFontSize = 48;
constexpr int kNameFontStyle = 1;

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

constexpr const char* kWindowFiles[kMenuWindows] = {
    "profiles_446_82.png",   "newGame_447_82.png",     "options_447_82.png",        "credits_447_82.png",
    "exitGame_437_167.png", "newProfile_437_167.png", "deleteProfile_437_167.png",
};

constexpr const char* kBioFiles[kBioPictures] = {"halvard.png", "liora.png", "corvin_751_125.png", "doctor.png"};

Image menuPicture(const std::string& file) { return gfx_load_image(kMenuFolder + file, kNoFlags); }
}  // namespace

int32_t TMenu::loadGraphics() {
  // The logos are plain files of the game folder.
  imageLogoPublisher = gfx_load_image("logo.jpg", kNoFlags);
  imageLogoTesmar = gfx_load_image("tesmarlogo.jpg", kNoFlags);
  imageMenuBackground = menuPicture("mainmenu.jpg");
  imageLoadingScreen = menuPicture("loadingScreen.jpg");
  imageGameLogo = menuPicture("gameLogo.png");
  for (int32_t i = 0; i < kBioPictures; ++i) imageBio[i] = menuPicture(kBioFiles[i]);
  for (int32_t slot = kButtonProfiles; slot <= kButtonExit; ++slot) {
    const std::string number = std::to_string(slot);
    imageMenuButton[slot] = menuPicture(number + ".png");
    imageMenuButtonOver[slot] = menuPicture(number + "over.png");
    imageMenuButtonPressed[slot] = menuPicture(number + "pressed.png");
  }
  for (const ButtonPictures& files : kButtonPictureFiles) {
    imageMenuButton[files.picture] = menuPicture(files.normal);
    imageMenuButtonOver[files.picture] = menuPicture(files.over);
    imageMenuButtonPressed[files.picture] = menuPicture(files.pressed);
  }
  imageMenuCheckbox = menuPicture("checkbox.png");
  imageMenuCheckboxOver = menuPicture("checkboxOver.png");
  imageMenuCheckboxSelect = menuPicture("checkbox3.png");
  imageMenuSlider = menuPicture("slide.png");
  imageMenuSliderOver = menuPicture("slide2.png");
  imageMenuSelectNormal = menuPicture("normal_481_264.png");
  imageMenuSelectHard = menuPicture("hard_481_382.png");
  for (int32_t i = 0; i < kMenuWindows; ++i) imageMenuWindow[i] = menuPicture(kWindowFiles[i]);
  fontProfilesList = gfx_load_image_font(kFontFile, kListFontSize, kListFontStyle);
  fontNewProfile = gfx_load_image_font(kFontFile, kNameFontSize, kNameFontStyle);
  gfx_set_image_font(fontProfilesList);
  return 0;
}
