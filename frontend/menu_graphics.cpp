// The menu's pictures and fonts.
#include <string>
#include <vector>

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

}  // namespace

int32_t TMenu::loadGraphics() {
  // Decoded together, in this order.
  std::vector<TImageLoad> loads;
  const auto menuPicture = [&loads](Image& into, const std::string& file) {
    loads.push_back({&into, kMenuFolder + file, kNoFlags});
  };
  // The logos are plain files of the game folder.
  loads.push_back({&imageLogoPublisher, "logo.jpg", kNoFlags});
  loads.push_back({&imageLogoTesmar, "tesmarlogo.jpg", kNoFlags});
  menuPicture(imageMenuBackground, "mainmenu.jpg");
  menuPicture(imageLoadingScreen, "loadingScreen.jpg");
  menuPicture(imageGameLogo, "gameLogo.png");
  for (int32_t i = 0; i < kBioPictures; ++i) menuPicture(imageBio[i], kBioFiles[i]);
  for (int32_t slot = kButtonProfiles; slot <= kButtonExit; ++slot) {
    const std::string number = std::to_string(slot);
    menuPicture(imageMenuButton[slot], number + ".png");
    menuPicture(imageMenuButtonOver[slot], number + "over.png");
    menuPicture(imageMenuButtonPressed[slot], number + "pressed.png");
  }
  for (const ButtonPictures& files : kButtonPictureFiles) {
    menuPicture(imageMenuButton[files.picture], files.normal);
    menuPicture(imageMenuButtonOver[files.picture], files.over);
    menuPicture(imageMenuButtonPressed[files.picture], files.pressed);
  }
  menuPicture(imageMenuCheckbox, "checkbox.png");
  menuPicture(imageMenuCheckboxOver, "checkboxOver.png");
  menuPicture(imageMenuCheckboxSelect, "checkbox3.png");
  menuPicture(imageMenuSlider, "slide.png");
  menuPicture(imageMenuSliderOver, "slide2.png");
  menuPicture(imageMenuSelectNormal, "normal_481_264.png");
  menuPicture(imageMenuSelectHard, "hard_481_382.png");
  for (int32_t i = 0; i < kMenuWindows; ++i) menuPicture(imageMenuWindow[i], kWindowFiles[i]);
  gfx_load_images(loads);
  fontProfilesList = gfx_load_image_font(kFontFile, kListFontSize, kListFontStyle);
  fontNewProfile = gfx_load_image_font(kFontFile, kNameFontSize, kNameFontStyle);
  gfx_set_image_font(fontProfilesList);
  return 0;
}
