// The generated level files: each reads with the game's own reader, every id
// lies in its id space, and the world holds together so that the game can be
// played to its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <queue>
#include <set>

#include "archive/stream_factories.h"
#include "game_folder_files.h"
#include "logic/game_ids.h"
#include "logic/hint_table.h"
#include "logic/new_game_tables.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scene/level.h"

namespace {

constexpr const char* kArchiveAddress = "zip::graphics.zip//graphics/";

// Layout part every display mode reaches with the mouse, above the HUD bar.
constexpr int32_t kReachLeft = 129;
constexpr int32_t kReachRight = 1150;
constexpr int32_t kReachBottom = 584;

constexpr int32_t kLastNavIcon = 6;

// Hidden object marked must-find on entry, by location and visit (-1 none).
struct MustFind {
  int32_t location;
  std::array<int32_t, 4> byVisit;
};
constexpr std::array<MustFind, 12> kMustFind = {{
    {2, {28, 0, -1, -1}},
    {5, {8, 1, 0, -1}},
    {21, {1, 0, 2, -1}},
    {29, {21, 0, 1, -1}},
    {31, {1, 2, 0, -1}},
    {32, {0, 6, 1, -1}},
    {44, {0, 36, -1, -1}},
    {45, {0, 1, -1, -1}},
    {65, {0, 12, 13, 1}},
    {72, {0, 1, -1, -1}},
    {75, {0, -1, -1, -1}},
    {78, {0, -1, -1, -1}},
}};

// Hotspot logic ids that the puzzle script, the entry rules and the
// completions switch: each needs a hotspot in some level.
std::set<int32_t> hotspot_ids_of_the_rules() {
  std::set<int32_t> ids;
  for (int32_t id = 0; id <= 58; ++id) {
    ids.insert(id);
  }
  ids.insert(60);
  return ids;
}

// Items that a rule hands over directly, without a quest object to pick up.
const std::set<int32_t> kItemsGivenByRules = {14};  // the fuse, from the road's fuse box

bool holds(const THotspot& h, int32_t x, int32_t y) {
  return x >= h.posX && x < h.posX + h.width && y >= h.posY && y < h.posY + h.height;
}

const char* item_name(int32_t item) {
  for (const TItemName& n : kItemNames) {
    if (n.id == item) {
      return n.name;
    }
  }
  return "";
}

const THiddenObjectRewards* rewards_of(int32_t location) {
  for (const THiddenObjectRewards& r : kHiddenObjectRewards) {
    if (r.location == location) {
      return &r;
    }
  }
  return nullptr;
}

struct PictureSize {
  int width;
  int height;
};

class GameWorld : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    archive_init();
    io_set_game_folder(game_dir());
    for (const PictureLine& p : read_picture_list()) {
      pictures_[p.address] = {p.width, p.height};
    }
    levels_ = std::make_unique<std::vector<TLevel>>(kNumberOfLocations);
    log_ = std::make_unique<std::vector<std::string>>();
    io_set_print_capture([](const std::string& line) { log_->push_back(line); });
    for (int32_t id = 0; id < kNumberOfLocations; ++id) {
      results_[id] = (*levels_)[id].parseDoc(levelFileName(id));
    }
    io_set_print_capture(nullptr);
  }
  static void TearDownTestSuite() {
    levels_.reset();
    log_.reset();
  }

  static const TLevel& level(int32_t id) { return (*levels_)[static_cast<size_t>(id)]; }
  static bool listed(const std::string& picture) { return pictures_.count(kArchiveAddress + picture) == 1; }

  static inline std::map<std::string, PictureSize> pictures_;
  static inline std::unique_ptr<std::vector<TLevel>> levels_;
  static inline std::unique_ptr<std::vector<std::string>> log_;
  static inline std::array<int32_t, kNumberOfLocations> results_{};
};

}  // namespace

TEST_F(GameWorld, EveryLevelReadsWithoutALogLine) {
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    EXPECT_EQ(results_[id], kLevelRead) << "level " << id;
    EXPECT_EQ(level(id).sceneID, id);
  }
  for (const std::string& line : *log_) {
    ADD_FAILURE() << line;
  }
}

TEST_F(GameWorld, EveryPictureALevelNamesIsInTheArchive) {
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    const TLevel& l = level(id);
    EXPECT_TRUE(listed("levels/" + l.backgroundImageName)) << l.backgroundImageName;
    for (const THiddenObject& h : l.ho) {
      EXPECT_TRUE(listed("items/" + l.itemsFolder + "/" + h.objectImageName)) << h.objectImageName;
    }
    for (const TQuestObject& q : l.qo) {
      EXPECT_TRUE(listed("items/all/" + q.ImageName)) << q.ImageName;
    }
  }
}

TEST_F(GameWorld, SceneTypesAndWaysBack) {
  std::set<int32_t> hiddenObjectScenes;
  for (const THiddenObjectRewards& r : kHiddenObjectRewards) {
    hiddenObjectScenes.insert(r.location);
  }
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    const TLevel& l = level(id);
    const bool hidden = hiddenObjectScenes.count(id) == 1;
    EXPECT_EQ(l.sceneType == kSceneTypeHiddenObject, hidden) << "level " << id;
    EXPECT_EQ(l.itemsFolder.empty(), !hidden) << "level " << id;
    if (l.sceneType == kSceneTypeAdventureBack) {
      EXPECT_GE(l.backInTime, 0) << "level " << id;
      EXPECT_LT(l.backInTime, kNumberOfLocations) << "level " << id;
    } else {
      EXPECT_EQ(l.backInTime, -1) << "level " << id;
    }
    if (hidden) {
      EXPECT_GE(l.numberOfHO, 12) << "level " << id;
    }
  }
  // The machine room's time crystal ends the game in the finale; hidden-object
  // scenes entered from bedroom 2's past are saved as that kind of location.
  EXPECT_EQ(level(84).sceneType, kSceneTypeAdventureBack);
  EXPECT_EQ(level(84).backInTime, 85);
  EXPECT_EQ(level(36).sceneType, kSceneTypeAdventureBack);
}

TEST_F(GameWorld, EveryQuestObjectLiesInExactlyOneLevel) {
  std::map<int32_t, int> seen;
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    for (const TQuestObject& q : level(id).qo) {
      ++seen[q.Id];
      EXPECT_GE(q.InvetoryID, kNoItem) << "object " << q.Id;
      EXPECT_LT(q.InvetoryID, kNumberOfInventoryItems) << "object " << q.Id;
    }
  }
  ASSERT_EQ(static_cast<int32_t>(seen.size()), kNumberOfQuestObjects);
  for (const auto& [object, count] : seen) {
    EXPECT_GE(object, 0);
    EXPECT_LT(object, kNumberOfQuestObjects);
    EXPECT_EQ(count, 1) << "object " << object;
  }
}

TEST_F(GameWorld, HotspotsUseValidIdsAndLieWithinReach) {
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    for (const THotspot& h : level(id).sceneHotspot) {
      SCOPED_TRACE("level " + std::to_string(id) + " hotspot at " + std::to_string(h.posX) + "," +
                   std::to_string(h.posY));
      EXPECT_GE(h.logicID, -1);
      EXPECT_LT(h.logicID, kNumberOfHotspots);
      EXPECT_GE(h.navigationIcon, -1);
      EXPECT_LE(h.navigationIcon, kLastNavIcon);
      EXPECT_GE(h.posX, kReachLeft);
      EXPECT_LE(h.posX + h.width - 1, kReachRight);
      EXPECT_GE(h.posY, 0);
      EXPECT_LE(h.posY + h.height - 1, kReachBottom);
      EXPECT_GT(h.width, 0);
      EXPECT_GT(h.height, 0);
      switch (h.hotspotType) {
        case kHotspotLabel: EXPECT_NE(h.text, kNoLabelText); break;
        case kHotspotExit:
          EXPECT_GE(h.jumpTo, 0);
          EXPECT_LT(h.jumpTo, kNumberOfLocations);
          EXPECT_NE(h.jumpTo, id);
          break;
        case kHotspotMinigame:
          EXPECT_GE(h.jumpToMinigame, 0);
          EXPECT_LT(h.jumpToMinigame, kNumberOfMinigames);
          EXPECT_NE(h.jumpToMinigame, kMinigameWithoutGame);
          break;
        default: ADD_FAILURE() << "type " << h.hotspotType;
      }
    }
    for (const TSceneAnimation& a : level(id).sceneAnim) {
      EXPECT_GE(a.NumberOfFrames, 2) << "level " << id;
    }
    for (const TSceneAnimation2& a : level(id).sceneAnim2) {
      EXPECT_GE(a.NumberOfFrames, 2) << "level " << id;
    }
  }
}

TEST_F(GameWorld, EveryHotspotIdOfTheRulesExists) {
  std::set<int32_t> present;
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    for (const THotspot& h : level(id).sceneHotspot) {
      present.insert(h.logicID);
    }
  }
  for (int32_t wanted : hotspot_ids_of_the_rules()) {
    EXPECT_EQ(present.count(wanted), 1u) << "hotspot logic id " << wanted;
  }
}

TEST_F(GameWorld, EveryLocationCanBeReachedFromTheFrontGate) {
  std::set<int32_t> reached = {0};
  std::queue<int32_t> next;
  next.push(0);
  while (!next.empty()) {
    const TLevel& l = level(next.front());
    next.pop();
    std::vector<int32_t> targets;
    for (const THotspot& h : l.sceneHotspot) {
      if (h.hotspotType == kHotspotExit) {
        targets.push_back(h.jumpTo);
      }
    }
    if (l.sceneType == kSceneTypeAdventureBack) {
      targets.push_back(l.backInTime);
    }
    for (int32_t t : targets) {
      if (reached.insert(t).second) {
        next.push(t);
      }
    }
  }
  EXPECT_EQ(static_cast<int32_t>(reached.size()), kNumberOfLocations);
}

// Each hidden-object scene is entered from the location its hint rows name,
// through a hotspot over the rows' points, with its marker drawn there.
TEST_F(GameWorld, EveryRewardRowEntersItsHiddenObjectScene) {
  for (const THintRow& row : kHintTable) {
    if (row.by != kHintByReward) {
      continue;
    }
    SCOPED_TRACE("hint row " + std::to_string(row.row));
    const TLevel& parent = level(row.loc);
    const THotspot* entry = nullptr;
    for (const THotspot& h : parent.sceneHotspot) {
      if (h.hotspotType == kHotspotExit && holds(h, row.x, row.y) && rewards_of(h.jumpTo)) {
        entry = &h;
      }
    }
    ASSERT_TRUE(entry);
    const THiddenObjectRewards* rewards = rewards_of(entry->jumpTo);
    EXPECT_TRUE(std::any_of(rewards->reward.begin(), rewards->reward.begin() + rewards->visits,
                            [&](const TReward& r) { return r.item == row.item && r.hintRow == row.row; }));
    EXPECT_TRUE(std::any_of(parent.sceneHOspot.begin(), parent.sceneHOspot.end(),
                            [&](const THOSpot& m) { return m.sceneID == entry->jumpTo; }));
  }
}

TEST_F(GameWorld, MustFindObjectsExistAndAreNamedAfterTheirReward) {
  for (const MustFind& m : kMustFind) {
    const TLevel& l = level(m.location);
    const THiddenObjectRewards* rewards = rewards_of(m.location);
    ASSERT_TRUE(rewards);
    for (int32_t visit = 0; visit < 4; ++visit) {
      const int32_t k = m.byVisit[visit];
      if (k < 0) {
        continue;
      }
      ASSERT_LT(k, l.numberOfHO) << "location " << m.location;
      if (visit < rewards->visits) {
        EXPECT_EQ(l.ho[k].objectName, item_name(rewards->reward[visit].item))
            << "location " << m.location << " visit " << visit;
      }
    }
  }
}

// A press needs the object's opaque core under the pointer, so every object
// must lie whole within reach and under no other.
TEST_F(GameWorld, HiddenObjectsLieWithinReachAndApart) {
  for (const THiddenObjectRewards& r : kHiddenObjectRewards) {
    const TLevel& l = level(r.location);
    std::vector<std::array<int32_t, 4>> boxes;
    for (const THiddenObject& h : l.ho) {
      const PictureSize size = pictures_[kArchiveAddress + ("items/" + l.itemsFolder + "/" + h.objectImageName)];
      const std::array<int32_t, 4> box = {h.objectPosX, h.objectPosY, h.objectPosX + size.width,
                                          h.objectPosY + size.height};
      EXPECT_GE(box[0], kReachLeft) << h.objectName;
      EXPECT_LE(box[2] - 1, kReachRight) << h.objectName;
      EXPECT_GE(box[1], 0) << h.objectName;
      EXPECT_LE(box[3] - 1, kReachBottom) << h.objectName;
      for (const auto& other : boxes) {
        EXPECT_FALSE(box[0] < other[2] && other[0] < box[2] && box[1] < other[3] && other[1] < box[3])
            << "location " << r.location << ": " << h.objectName << " overlaps another object";
      }
      boxes.push_back(box);
    }
  }
}

// The objects of a hidden-object location fill its whole picture, and the
// location's animations are drawn over them: each lets them show through.
TEST_F(GameWorld, AnimationsOfHiddenObjectLocationsAreSeeThrough) {
  for (const THiddenObjectRewards& r : kHiddenObjectRewards) {
    const TLevel& l = level(r.location);
    for (const TSceneAnimation& a : l.sceneAnim) {
      EXPECT_TRUE(a.alphaValue < 1.0f || a.useLightBlend == 1) << "location " << r.location;
    }
    for (const TSceneAnimation2& a : l.sceneAnim2) {
      EXPECT_TRUE(a.alphaValue < 1.0f || a.useLightBlend == 1) << "location " << r.location;
    }
  }
}

// Items picked up in the walkthrough lie as quest objects where their hint
// rows point.
TEST_F(GameWorld, EveryItemRowHasItsQuestObjectThere) {
  for (const THintRow& row : kHintTable) {
    if (row.by != kHintByItem || kItemsGivenByRules.count(row.item) == 1) {
      continue;
    }
    const auto& objects = level(row.loc).qo;
    const auto carrier = std::find_if(objects.begin(), objects.end(),
                                      [&](const TQuestObject& q) { return q.InvetoryID == row.item; });
    ASSERT_NE(carrier, objects.end()) << "hint row " << row.row << ": item " << row.item;
    const PictureSize size = pictures_[kArchiveAddress + ("items/all/" + carrier->ImageName)];
    EXPECT_GT(row.x, carrier->PosX) << "hint row " << row.row;
    EXPECT_LT(row.x, carrier->PosX + size.width) << "hint row " << row.row;
    EXPECT_GE(carrier->PosX, kReachLeft - 1) << "hint row " << row.row;
    EXPECT_LE(carrier->PosX + size.width - 1, kReachRight) << "hint row " << row.row;
  }
}

TEST_F(GameWorld, EveryMinigameRowHasItsEntryThere) {
  for (const THintRow& row : kHintTable) {
    if (row.by != kHintByMinigame) {
      continue;
    }
    const auto& hotspots = level(row.loc).sceneHotspot;
    EXPECT_TRUE(std::any_of(hotspots.begin(), hotspots.end(), [&](const THotspot& h) {
      return h.hotspotType == kHotspotMinigame && holds(h, row.x, row.y);
    })) << "hint row " << row.row;
  }
}

// A press in the middle of an exit takes the player where it leads: no exit
// to another place lies over it earlier in the level's order. Location 8's
// two doors share a box on purpose: the mechanism closes when the office
// opens, and the press goes on past a closed location.
TEST_F(GameWorld, EveryExitTakesThePressInItsMiddle) {
  const std::set<std::pair<int32_t, int32_t>> kSharedBoxes = {{8, 14}};  // location, exit target
  for (int32_t id = 0; id < kNumberOfLocations; ++id) {
    const auto& hotspots = level(id).sceneHotspot;
    for (const THotspot& exit : hotspots) {
      if (exit.hotspotType != kHotspotExit || kSharedBoxes.count({id, exit.jumpTo}) == 1) {
        continue;
      }
      const int32_t x = exit.posX + exit.width / 2, y = exit.posY + exit.height / 2;
      const auto first = std::find_if(hotspots.begin(), hotspots.end(), [&](const THotspot& h) {
        return h.hotspotType == kHotspotExit && holds(h, x, y);
      });
      EXPECT_EQ(first->jumpTo, exit.jumpTo) << "location " << id << ": the exit to " << exit.jumpTo
                                            << " lies under the exit to " << first->jumpTo;
    }
  }
}
