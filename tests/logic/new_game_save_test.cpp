// The save text of a new game against a golden file whose values were checked
// one by one against the new-game tables and the hint table when it was made.
// A change to any of those tables shows here as the record that differs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/game_save.h"
#include "platform/text.h"
#include "support/fixture_files.h"

namespace {

// The text cut before every record, so a difference names its record.
std::vector<std::string> records(const std::string& text) { return txt_split(text, "<val>"); }

}  // namespace

TEST(NewGameSave, IsTheGoldenFileByteForByte) {
  TGameLogic g;
  g.createNewGame();
  const std::string text = gameLogicToSaveText(g);
  const std::string golden = fixture_bytes("saves/new_game.bmo");
  if (text == golden) return;
  const std::vector<std::string> written = records(text);
  const std::vector<std::string> expected = records(golden);
  for (size_t i = 0; i < std::min(written.size(), expected.size()); ++i) {
    if (written[i] != expected[i]) {
      FAIL() << "record " << i << " differs\n written: " << written[i] << "\n  golden: " << expected[i];
    }
  }
  FAIL() << written.size() << " records written, " << expected.size() << " in the golden file";
}
