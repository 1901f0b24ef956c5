/*
 * Builds one Level per world location from the location rows, then adds quest objects, animations,
 * minigame entries, hidden-object scenes, look labels and exits to the level each row names. Rows
 * whose box has zero width get a slot from free_place. It scans kExitPlaces in order and takes the
 * first slot that is clear of every hotspot, quest object and rule area already in that level. So
 * the order of the adding loops decides which boxes each later placement must avoid. Hidden
 * objects are laid out one per cell of a grid over the reachable area.
 */
#include "level_builder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Places tried, in this order, for an exit without a fixed box.
struct Candidate {
  Box box;
  // The nav icon an exit hotspot gets when this slot is chosen for it.
  int navIcon;
};
// free_place scans these front to back, so earlier entries win: an exit without a box goes to the
// bottom-centre slot whenever that slot is clear.
constexpr std::array<Candidate, 14> kExitPlaces = {{
    {{540, 470, 200, 100}, kNavDown},
    {{130, 200, 100, 260}, kNavLeft},
    {{1050, 200, 100, 260}, kNavRight},
    {{540, 20, 200, 100}, kNavUp},
    {{250, 20, 180, 100}, kNavUp},
    {{850, 20, 180, 100}, kNavUp},
    {{250, 470, 180, 100}, kNavDown},
    {{850, 470, 180, 100}, kNavDown},
    {{130, 470, 100, 100}, kNavLeft},
    {{1050, 470, 100, 100}, kNavRight},
    {{130, 20, 100, 160}, kNavLeft},
    {{1050, 20, 100, 160}, kNavRight},
    {{300, 250, 120, 120}, kNavUp},
    {{860, 250, 120, 120}, kNavUp},
}};

// Empty-hand rule areas that swallow a press: exits are kept off them.
struct RuleArea {
  // Compared with Level::id; a location may have several areas, as 26 and 28 do.
  int location;
  Box box;
};
constexpr RuleArea kRuleAreas[] = {
    {1, {350, 380, 47, 87}},     // fuse box of the road
    {10, {345, 132, 36, 81}},    // panel
    {17, {1008, 379, 157, 167}}, // crane lever
    {22, {640, 180, 86, 181}},   // fuse
    {23, {427, 152, 161, 224}},  // fuse panel
    {26, {464, 182, 31, 35}},    // newspaper under the door
    {26, {487, 472, 311, 101}},  // newspaper pulled out
    {28, {547, 79, 179, 175}},   // code lock knob
    {28, {402, 281, 497, 143}},  // code lock wheels
    {30, {640, 354, 302, 220}},  // boat captions
    {43, {645, 535, 200, 69}},   // trapdoor
};

// Short nouns for hidden objects that are not asked for.
constexpr std::array<const char*, 40> kNouns = {
    "Vase",   "Uhr",     "Buch",    "Kerze",   "Schuh",   "Tasse",  "Brille",  "Feder",
    "Glocke", "Krug",    "Hut",     "Pinsel",  "Teller",  "Ring",   "Kamm",    "Fass",
    "Löffel", "Apfel",   "Spiegel", "Anker",   "Würfel",  "Maske",  "Fächer",  "Flasche",
    "Kompass", "Trommel", "Muschel", "Korb",    "Laterne", "Gabel",  "Knochen", "Kreide",
    "Nadel",  "Pfeife",  "Rad",     "Schere",  "Tinte",   "Zange",  "Birne",   "Mütze",
};

// Half-open test, so boxes that only share an edge do not overlap: for {0,0,10,10} and
// {10,0,10,10}, 10 < 10 is false.
bool overlaps(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Keeps a box inside the part of the layout every display mode reaches.
Box reachable(Box b) {
  // The reach limits are inclusive, hence the +1 that turns the right and bottom limits into
  // exclusive ends.
  const int x0 = std::max(b.x, kReachLeft);
  const int y0 = std::max(b.y, 0);
  const int x1 = std::min(b.x + b.w, kReachRight + 1);
  const int y1 = std::min(b.y + b.h, kReachBottom + 1);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Needs at least one point, since front() seeds the bounds. Points (100,200) and (300,250) with
// margin 10 give {90,190,220,70} before clipping.
Box around_points(const std::vector<Point>& points, int margin) {
  int x0 = points.front().x, x1 = x0, y0 = points.front().y, y1 = y0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return reachable({x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin});
}

// Pads only below 10: 7 gives "07", 12 gives "12", 100 gives "100".
std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A grid of equal cells over the reachable play area, one per record, so no
// picture covers another.
void place_hidden_objects(const HiddenSceneRow& row, Level& level) {
  // Up to 16 records use 4 columns and more use 8. For example, 20 records give 8 columns and
  // (20+7)/8 = 3 rows.
  const int columns = row.records <= 16 ? 4 : 8;
  const int rows = (row.records + columns - 1) / columns;
  const int cellW = (kReachRight + 1 - (kReachLeft + 1)) / columns;
  const int cellH = (kReachBottom + 1) / rows;
  for (int i = 0; i < row.records; ++i) {
    HiddenObjectRecord record;
    // Nouns repeat after 40 records. A mustFind entry with this index replaces the noun, and among
    // duplicates the last one wins.
    record.name = kNouns[static_cast<size_t>(i) % kNouns.size()];
    for (const auto& [index, reward] : row.mustFind) {
      if (index == i) {
        record.name = reward;
      }
    }
    // Width runs from 40 to 96 by index: i = 5 gives 40 + 65 % 57 = 48. Height is also capped at
    // 16 below the cell height.
    record.width = std::min(96, 40 + (i * 13) % 57);
    record.height = std::min(cellH - 16, 40 + (i * 29) % 41);
    const int cellX = kReachLeft + 1 + (i % columns) * cellW;
    const int cellY = (i / columns) * cellH;
    // Centred in its cell by giving half the spare width and height to each side.
    record.x = cellX + (cellW - record.width) / 2;
    record.y = cellY + (cellH - record.height) / 2;
    record.file = "obj" + two_digits(i) + ".png";
    level.hiddenObjects.push_back(record);
  }
}

// Everything a free place must keep off: the hotspots already added, quest objects as
// kQuestObjectSize squares from their top-left corner, and this location's rule areas.
std::vector<Box> occupied_boxes(const Level& level) {
  std::vector<Box> boxes;
  for (const HotspotRecord& h : level.hotspots) {
    boxes.push_back(h.box);
  }
  for (const QuestObjectRecord& q : level.questObjects) {
    boxes.push_back({q.x, q.y, kQuestObjectSize, kQuestObjectSize});
  }
  for (const RuleArea& area : kRuleAreas) {
    if (area.location == level.id) {
      boxes.push_back(area.box);
    }
  }
  return boxes;
}

// Rebuilds the taken list on each call, so slots picked earlier for the same level are avoided.
// `what` only goes into the error text.
Candidate free_place(const Level& level, const char* what) {
  const std::vector<Box> taken = occupied_boxes(level);
  for (const Candidate& candidate : kExitPlaces) {
    if (std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return overlaps(b, candidate.box); })) {
      return candidate;
    }
  }
  throw std::runtime_error("no free place for " + std::string(what) + " in location " + std::to_string(level.id));
}

}  // namespace

std::string quest_object_picture(int id) { return "qo" + two_digits(id) + ".png"; }

std::vector<Level> build_levels() {
  std::vector<Level> levels;
  // levels is indexed by location below, so this relies on the rows coming in id order from 0 with
  // no gaps.
  for (const LocationRow& row : world_locations()) {
    Level level;
    level.id = row.id;
    level.name = row.name;
    level.background = background_name(row.id);
    level.type = row.type;
    level.backInTime = row.backInTime;
    levels.push_back(level);
  }
  for (const QuestObjectRow& q : world_quest_objects()) {
    // The table gives centres, while the records hold top-left corners.
    levels[static_cast<size_t>(q.location)].questObjects.push_back(
        {q.name, q.id, q.item, q.centreX - kQuestObjectSize / 2, q.centreY - kQuestObjectSize / 2,
         quest_object_picture(q.id)});
  }
  for (const AnimationRow& a : world_animations()) {
    Level& level = levels[static_cast<size_t>(a.location)];
    (a.kind == AnimKind::Strip ? level.strips : level.numbered).push_back(a);
  }
  // Minigame entries first: a closed minigame lets the press go on to what lies under it.
  for (const MinigameRow& m : world_minigames()) {
    // A square of kMinigameBoxSize around the given centre, clipped to the reachable area.
    const Box box = reachable({m.centreX - kMinigameBoxSize / 2, m.centreY - kMinigameBoxSize / 2,
                               kMinigameBoxSize, kMinigameBoxSize});
    levels[static_cast<size_t>(m.location)].hotspots.push_back(
        {box, "null", 3, m.logicId, kNull, m.minigame, kNavAction});
  }
  for (const HiddenSceneRow& s : world_hidden_scenes()) {
    Level& scene = levels[static_cast<size_t>(s.scene)];
    scene.itemsFolder = items_folder(s.scene);
    place_hidden_objects(s, scene);
    Level& parent = levels[static_cast<size_t>(s.parent)];
    // Type 2 with moveTo set to the scene id makes this entry work like an exit into the scene.
    parent.hotspots.push_back({around_points(s.entryPoints, kEntryMargin), "null", 2, kNull, s.scene, kNull, kNavObserve});
    // A marker kMarkerOffset up and left of the first entry point.
    parent.hospots.push_back({s.entryPoints.front().x - kMarkerOffset, s.entryPoints.front().y - kMarkerOffset, s.scene});
  }
  for (const LookRow& l : world_looks()) {
    Level& level = levels[static_cast<size_t>(l.location)];
    // A positive width means a fixed box. Otherwise the label takes a free place, which must also
    // avoid the minigame and entry boxes added above.
    const Box box = l.box.w > 0 ? reachable(l.box) : free_place(level, "a label").box;
    level.hotspots.push_back({box, l.text, 1, l.logicId, kNull, kNull, kNull});
    // A point 27 pixels up and left of the box centre.
    level.pois.push_back({box.x + box.w / 2 - 27, box.y + box.h / 2 - 27});
  }
  // Exits with a fixed box first, so that the free places keep off them.
  for (const bool fixed : {true, false}) {
    for (const ExitRow& e : world_exits()) {
      // Skips rows that belong to the other pass, so the first pass takes only fixed boxes.
      if ((e.box.w > 0) != fixed) {
        continue;
      }
      Level& level = levels[static_cast<size_t>(e.from)];
      // Fixed exits always get the up icon, while free exits take the icon paired with their slot.
      const Candidate place = fixed ? Candidate{reachable(e.box), kNavUp} : free_place(level, "an exit");
      level.hotspots.push_back({place.box, "null", 2, e.logicId, e.to, kNull, place.navIcon});
    }
  }
  return levels;
}
