#pragma once
// Turns the world tables into the records of each location's level file and
// lists the pictures those records name.

#include <string>
#include <vector>

#include "world.h"

struct HotspotRecord {
  Box box;
  std::string text;  // "null": none
  int type;          // 1 look, 2 exit, 3 minigame
  int logicId;
  int moveTo;
  int moveToMinigame;
  int navIcon;
};

struct HiddenObjectRecord {
  std::string name;
  int x;
  int y;
  int width;
  int height;
  std::string file;
};

struct QuestObjectRecord {
  std::string name;
  int id;
  int item;
  int x;
  int y;
  std::string file;
};

struct PointRecord {
  int x;
  int y;
};

struct HospotRecord {
  int x;
  int y;
  int scene;
};

struct Level {
  int id;
  std::string name;
  std::string background;  // under "levels/"
  int type;
  std::string itemsFolder;  // under "items/", empty outside hidden-object scenes
  int backInTime;
  std::vector<HiddenObjectRecord> hiddenObjects;
  std::vector<AnimationRow> strips;
  std::vector<AnimationRow> numbered;
  std::vector<PointRecord> pois;
  std::vector<HospotRecord> hospots;
  std::vector<HotspotRecord> hotspots;
  std::vector<QuestObjectRecord> questObjects;
};

// All 86 levels, by id. Throws when an exit finds no free place.
std::vector<Level> build_levels();

// The picture file of quest object `id`, under "items/all/".
std::string quest_object_picture(int id);
