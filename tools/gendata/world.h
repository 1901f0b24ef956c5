#pragma once
// The placeholder world: what each location's level file holds, as tables.
// Coordinates are layout pixels (1280 x 768).

#include <span>
#include <string>
#include <vector>

inline constexpr int kLocations = 86;
inline constexpr int kNull = -1;  // written as "null"

inline constexpr int kTypeAdventure = 0;
inline constexpr int kTypeHiddenObject = 2;
inline constexpr int kTypeAdventureBack = 3;

// NavIcon values.
inline constexpr int kNavUp = 0;
inline constexpr int kNavRight = 1;
inline constexpr int kNavDown = 2;
inline constexpr int kNavLeft = 3;
inline constexpr int kNavAction = 4;
// (5 is the grab hand, which no hotspot of this world shows)
inline constexpr int kNavObserve = 6;

struct Box {
  int x;
  int y;
  int w;  // 0: no fixed box, the level builder picks a free one
  int h;
};

struct LocationRow {
  int id;
  const char* name;
  int type;
  int backInTime;  // kNull: none
};

struct ExitRow {
  int from;
  int to;
  int logicId;  // kNull: none
  Box box;
};

struct MinigameRow {
  int location;
  int minigame;
  int logicId;
  int centreX;  // of a 120 x 120 box
  int centreY;
};

struct LookRow {
  int logicId;
  int location;
  Box box;
  const char* text;
};

struct Point {
  int x;
  int y;
};

struct HiddenSceneRow {
  int scene;
  int parent;
  int records;
  std::vector<Point> entryPoints;  // the entry hotspot covers each point +- 50
  std::vector<std::pair<int, const char*>> mustFind;  // record index, name of its reward
};

struct QuestObjectRow {
  int id;
  int location;
  int item;  // kNull: a journal page or maze piece
  const char* name;
  int centreX;
  int centreY;
};

enum class AnimKind { Strip, Numbered };

struct AnimationRow {
  int location;
  AnimKind kind;
  int slot;
  int x;
  int y;
  int frames;
  int frameTime;
  float alpha;
  int lightBlend;
  int pause;
  float scale;
};

std::span<const LocationRow> world_locations();
std::span<const ExitRow> world_exits();
std::span<const MinigameRow> world_minigames();
std::span<const LookRow> world_looks();
std::span<const HiddenSceneRow> world_hidden_scenes();
std::span<const QuestObjectRow> world_quest_objects();
std::span<const AnimationRow> world_animations();

inline constexpr int kQuestObjectSize = 48;
inline constexpr int kMinigameBoxSize = 120;
inline constexpr int kEntryMargin = 50;   // around each entry point of a hidden-object scene
inline constexpr int kMarkerOffset = 32;  // hidden-object marker top-left = first entry point - 32

// Every box the player must press lies inside what the 1024-wide display
// shows (layout x 129-1150) and above the HUD bar (y < 585).
inline constexpr int kReachLeft = 129;
inline constexpr int kReachRight = 1150;
inline constexpr int kReachBottom = 584;

// Background picture of a location, under "levels/".
std::string background_name(int location);
// Folder of a hidden-object scene's pictures, under "items/".
std::string items_folder(int scene);
