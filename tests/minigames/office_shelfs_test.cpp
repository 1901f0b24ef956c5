#include "minigames/office_shelfs.h"

#include <string>
#include <vector>

#include "board_test.h"

namespace {

constexpr int32_t kClue = 9;

class OfficeShelfsTest : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::vector<BoardPicture> pictures = {{"levels/minigames/1/indicii_840_125.png", 300, 300}};
    for (int i = 0; i < 14; ++i)
      pictures.push_back({"levels/minigames/1/books_X386_Y168_Y399/" + std::to_string(i) + ".png", 67, 211});
    writePictures(1, pictures);
    shelves.init();
    shelves.loadGraphics();
  }
  void pressAt(int32_t x, int32_t y) { pressOn(shelves, x, y); }
  // The middle of a place, in display pixels.
  void pressPlace(int32_t place, int32_t shelf) {
    pressAt(386 + 67 * place + 33 - gScreenOffsetX, shelf == 0 ? 270 : 500);
  }
  void pressBook(int32_t i) { pressPlace(shelves.book[i].posX, shelves.book[i].posY); }
  void putClue() {
    gHeldItem = kClue;
    pressAt(100, 100);
  }
  // The book standing at a place, -1 none.
  int32_t bookAt(int32_t place, int32_t shelf) const {
    for (int32_t i = 0; i < 14; ++i)
      if (shelves.book[i].posX == place && shelves.book[i].posY == shelf) return i;
    return -1;
  }
  std::vector<int32_t> layout() const {
    std::vector<int32_t> out;
    for (const TBook& b : shelves.book) out.push_back(b.posX + 7 * b.posY);
    return out;
  }
  static std::string bookPicture(int32_t i) {
    return "levels/minigames/1/books_X386_Y168_Y399/" + std::to_string(i) + ".png";
  }

  TMiniGameOfficeShelfs shelves;
};

// Places as place + 7 * shelf, book 0 to 13.
const std::vector<int32_t> kStartLayout = {9, 5, 13, 4, 12, 1, 7, 10, 0, 11, 3, 8, 2, 6};

TEST_F(OfficeShelfsTest, LockedUntilTheClueIsPutInThenUnlockedAfterAContinue) {
  EXPECT_EQ(gBookColumnWidth, 67);
  EXPECT_EQ(layout(), kStartLayout);
  pressBook(8);
  EXPECT_EQ(shelves.bookUp, -1);
  pressAt(1200, 500);  // help does nothing yet
  EXPECT_EQ(shelves.showHelp, 0);
  auto draws = drawsOf([&] { shelves.render(); });
  EXPECT_TRUE(drawsOfPicture(draws, "levels/minigames/1/indicii_840_125.png").empty());
  EXPECT_EQ(drawsOfPicture(draws, bookPicture(8)).size(), 1u);  // the books show while locked

  gHeldItem = 12;  // a wrong item is only dropped
  pressBook(8);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(shelves.isAlphabet, 0);
  EXPECT_EQ(shelves.bookUp, -1);

  gHeldItem = kClue;
  pressBook(8);  // the item press does nothing else
  EXPECT_EQ(shelves.isAlphabet, 1);
  EXPECT_EQ(shelves.checkHand(), 1);
  EXPECT_EQ(gGameLogic->logicMinigame[1].sceneMayBePlayed, 1);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(shelves.bookUp, -1);
  const auto clue = drawsOfPicture(drawsOf([&] { shelves.render(); }), "levels/minigames/1/indicii_840_125.png");
  ASSERT_EQ(clue.size(), 1u);
  EXPECT_EQ(clue[0].x, 840);
  EXPECT_EQ(clue[0].y, 125);

  // Saved and continued: the minigame is made anew from the model read back.
  ASSERT_NO_FATAL_FAILURE(continueTheSavedModel());
  TMiniGameOfficeShelfs continued;
  continued.init();
  EXPECT_EQ(continued.isAlphabet, 1);
  pressOn(continued, 386 + 33, 270);
  EXPECT_EQ(continued.bookUp, 8);
}

TEST_F(OfficeShelfsTest, ThePlaceUnderTheMouseHasInclusiveBounds) {
  putClue();
  struct Case {
    int32_t x, y;    // layout
    int32_t column;  // -1 none; 7 is a place without a book
    int32_t shelf;
  };
  const Case cases[] = {
      {385, 270, -1, 0}, {386, 270, 0, 0}, {452, 270, 0, 0}, {453, 270, 1, 0}, {854, 270, 6, 0},
      {855, 270, 7, 0},  {856, 270, -1, 0}, {400, 167, -1, 0}, {400, 168, 0, 0}, {400, 379, 0, 0},
      {400, 380, -1, 0}, {400, 398, -1, 0}, {400, 399, 0, 1}, {400, 610, 0, 1}, {400, 611, -1, 1},
  };
  for (int32_t width : {1280, 1024}) {
    if (width == 1024) use1024();
    const int32_t off = gScreenOffsetX;
    for (const Case& c : cases) {
      shelves.reset();
      pressAt(c.x - off, c.y);
      const int32_t expected = c.column >= 0 && c.column < 7 ? bookAt(c.column, c.shelf) : -1;
      EXPECT_EQ(shelves.bookUp, expected) << c.x << "," << c.y << " off " << off;
    }
  }
}

TEST_F(OfficeShelfsTest, TwoBooksPressedChangePlacesWithTheirDebugLines) {
  putClue();
  printed.clear();
  pressPlace(0, 0);  // book 8
  EXPECT_EQ(shelves.bookUp, 8);
  const auto lifted = drawsOfPicture(drawsOf([&] { shelves.render(); }), bookPicture(8));
  ASSERT_EQ(lifted.size(), 1u);
  EXPECT_EQ(lifted[0].x, 386);
  EXPECT_EQ(lifted[0].y, 148);
  pressPlace(0, 1);  // book 6
  EXPECT_EQ(shelves.bookUp, -1);
  EXPECT_EQ(bookAt(0, 0), 6);
  EXPECT_EQ(bookAt(0, 1), 8);
  EXPECT_EQ(printed, (std::vector<std::string>{"Ai dat click pe cartea 8", "a devenit bookUp",
                                               "Ai dat click pe cartea 6", "bookUp resetat"}));
}

TEST_F(OfficeShelfsTest, TheSelectedBookPressedAgainIsOnlyDeselected) {
  putClue();
  pressPlace(3, 1);  // book 7, drawn higher on the bottom shelf
  ASSERT_EQ(shelves.bookUp, 7);
  const auto lifted = drawsOfPicture(drawsOf([&] { shelves.render(); }), bookPicture(7));
  ASSERT_EQ(lifted.size(), 1u);
  EXPECT_EQ(lifted[0].x, 386 + 3 * 67);
  EXPECT_EQ(lifted[0].y, 379);
  pressPlace(3, 1);
  EXPECT_EQ(shelves.bookUp, -1);
  EXPECT_EQ(layout(), kStartLayout);
  // A press beside the shelves keeps a selection.
  pressPlace(3, 1);
  pressAt(300, 270);
  EXPECT_EQ(shelves.bookUp, 7);
}

TEST_F(OfficeShelfsTest, EveryBookOnItsOwnPlaceSolvesInThatFramesUpdate) {
  putClue();
  for (int32_t i = 0; i < 13; ++i) {
    shelves.update();
    EXPECT_EQ(shelves.isFinished, 0);
    const int32_t place = i % 7, shelf = i / 7;
    if (bookAt(place, shelf) == i) continue;
    pressBook(i);
    pressPlace(place, shelf);
  }
  shelves.update();
  EXPECT_EQ(shelves.isFinished, 1);
  // Taken apart again, the test says so on the next update.
  pressBook(0);
  pressBook(1);
  shelves.update();
  EXPECT_EQ(shelves.isFinished, 0);
}

TEST_F(OfficeShelfsTest, ResetRestoresTheStartAndDropsTheSelectionTheClueStays) {
  putClue();
  pressBook(3);
  pressBook(4);
  pressBook(5);
  ASSERT_EQ(shelves.bookUp, 5);
  pressAt(1200, 560);
  EXPECT_EQ(layout(), kStartLayout);
  EXPECT_EQ(shelves.bookUp, -1);
  EXPECT_EQ(shelves.isAlphabet, 1);
}

TEST_F(OfficeShelfsTest, OnceOpenTheBackAreaLeavesAndSelectsNoBook) {
  gHeldItem = 30;
  pressAt(640, 620);  // locked: the wrong item is dropped, nothing else
  EXPECT_EQ(shelves.isAbandon, 0);
  EXPECT_EQ(gHeldItem, -1);
  putClue();

  pressAt(500, 600);  // over the bottom shelf, empty hand: leaving ends the press
  EXPECT_EQ(shelves.isAbandon, 1);
  EXPECT_EQ(shelves.bookUp, -1);

  shelves.isAbandon = 0;
  gHeldItem = 30;  // carried: dropped, and the back area still leaves, the book under it is selected
  pressAt(500, 600);
  EXPECT_EQ(gHeldItem, -1);
  EXPECT_EQ(shelves.isAbandon, 1);
  EXPECT_EQ(shelves.bookUp, bookAt((500 - 386) / 67, 1));
}

}  // namespace
