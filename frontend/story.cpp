#include "frontend/story.h"

#include "frontend/story_lines.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {
constexpr const char* kGuiFolder = "zip::graphics.zip//graphics/gui/";
constexpr const char* kIntroFont = "zip::graphics.zip//graphics/Melbourne_reg.otf";
constexpr int kIntroFontSize = 24;
constexpr int kIntroFontStyle = 5;

constexpr float kPulseStep = 0.0025f;

// Layout of the intro on the 1280-wide display, and what changes on the
// 1024-wide one (the backgrounds stay at x 0 on both).
constexpr int32_t kCentreX = 640;
constexpr int32_t kNarrowCentreX = 512;
constexpr int32_t kTextX = 318;
constexpr int32_t kNarrowTextX = 190;
constexpr float kPictureY = 50.0f;
constexpr float kBoxY = 500.0f;
constexpr float kTextY = 560.0f;

bool inTable(int32_t id) { return id >= 0 && id < TStory::kDialogueSlots; }

// Left edge of a picture centred on x (half its width truncated).
float centredOn(int32_t centreX, const Image& image) {
  return static_cast<float>(centreX - gfx_image_width(image) / 2);
}
}  // namespace

int32_t TStory::initIntro() {
  currentFrame = 0;
  for (int32_t k = 0; k < kIntroPictures; ++k)
    frame[k] = gfx_load_image(kGuiFolder + ("intro" + txt_from_int(k) + ".png"), kImageAutoFlags);
  imageStoryBk1 = gfx_load_image(std::string(kGuiFolder) + "storyBk1.jpg", kImageAutoFlags);
  imageStoryBk2 = gfx_load_image(std::string(kGuiFolder) + "storyBk2.jpg", kImageAutoFlags);
  fontIntro = gfx_load_image_font(kIntroFont, kIntroFontSize, kIntroFontStyle);
  gfx_set_image_font(fontIntro);
  storyBoard = gfx_load_image(std::string(kGuiFolder) + "storyBox.png", kImageAutoFlags);
  alphaImage1 = 0.0f;
  textStoryToShow = 0;
  for (size_t line = 0; line < kIntroTable.size(); ++line) textStory[line] = kIntroTable[line].line;
  return 0;
}

int32_t TStory::renderIntro(int32_t offsetX, float) {
  gfx_set_alpha(1.0f);
  gfx_draw_image(imageStoryBk1, 0.0f, 0.0f, 0);

  if (alphaDirection == 1) {
    alphaImage1 += kPulseStep;
    if (alphaImage1 >= 1.0f) alphaDirection = 0;
  } else if (alphaDirection == 0) {
    alphaImage1 -= kPulseStep;
    if (alphaImage1 <= 0.0f) alphaDirection = 1;
  }
  gfx_set_alpha(alphaImage1);
  gfx_draw_image(imageStoryBk2, 0.0f, 0.0f, 0);
  gfx_set_alpha(1.0f);

  const bool wide = offsetX == 0;
  const int32_t centreX = wide ? kCentreX : kNarrowCentreX;
  const Image& picture = frame[currentFrame];
  gfx_draw_image(picture, centredOn(centreX, picture), kPictureY, 0);
  gfx_draw_image(storyBoard, centredOn(centreX, storyBoard), kBoxY, 0);
  gfx_set_color(0, 0, 0);
  gfx_draw_text(textStory[textStoryToShow], static_cast<float>(wide ? kTextX : kNarrowTextX), kTextY);
  gfx_set_color(255, 255, 255);
  return 0;
}

int32_t TStory::initOutro() {
  imageOutro = gfx_load_image(std::string(kGuiFolder) + "outro.jpg", kImageAutoFlags);
  return 0;
}

int32_t TStory::renderOutro(int32_t offsetX) {
  gfx_draw_image(imageOutro, static_cast<float>(-offsetX), 0.0f, 0);
  return 0;
}

int32_t TStory::inputIntro() {
  if (inp_mouse_down(kMouseLeft)) {
    textStoryToShow += 1;
    // The picture turns with the first line told over the next one.
    if (textStoryToShow < kIntroLines &&
        kIntroTable[textStoryToShow].picture != kIntroTable[textStoryToShow - 1].picture)
      currentFrame += 1;
    inp_flush_mouse();
  }
  return 0;
}

int32_t TStory::createNewStory() {
  currentDialogChar.fill(0);
  currentDialogID = kNoDialogue;
  for (size_t id = 0; id < kDialogueTable.size(); ++id) {
    text[id] = kDialogueTable[id].line;
    currentDialogChar[id] = kDialogueTable[id].speaker;
  }
  return 0;
}

int32_t TStory::advanceInStory() {
  currentDialogID += 1;
  // Sound: past the table there are no lines, so every further step ends the
  // block instead of reading outside the table.
  if (!inTable(currentDialogID)) return 1;
  return text[currentDialogID].empty() ? 1 : 0;
}

int32_t TStory::isBlockStart(int32_t id) const {
  if (!inTable(id) || text[id].empty()) return 0;
  return id == 0 || text[id - 1].empty() ? 1 : 0;
}

int32_t TStory::startDialogue(int32_t id) {
  // Sound: only a block's first line opens the dialogue; any other id would
  // show an empty line or play a block out of order.
  if (isBlockStart(id) == 0) return 0;
  currentDialogID = id;
  return 1;
}

const std::string& TStory::lineOnScreen() const {
  static const std::string kNoLine;
  // Sound: before the first block (-1) or past the table there is no line.
  return inTable(currentDialogID) ? text[currentDialogID] : kNoLine;
}

int32_t TStory::speakerOnScreen() const { return inTable(currentDialogID) ? currentDialogChar[currentDialogID] : 0; }
