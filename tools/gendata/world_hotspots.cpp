/*
 * Holds two placeholder-world tables, the minigame placements and the look hotspots with their
 * German labels, and hands each out as a span over its constant array in row order. A location may
 * appear in several rows: location 3 has two looks on one box, and locations 50 and 70 have two
 * minigames each. N marks a row without LogicID, and kFree leaves the box to the level builder.
 */
#include "world.h"

namespace {

// Short alias that keeps the table rows aligned; it is kNull, which is written out as null.
constexpr int N = kNull;
// Width 0 tells the level builder to pick a free box itself, as in the look rows for locations 80
// and 52.
constexpr Box kFree = {0, 0, 0, 0};

// location, minigame, LogicID, centre of the 120 x 120 box
constexpr MinigameRow kMinigameRows[] = {
    {0, 2, 1, 792, 394},
    {3, 0, 2, 604, 191},
    {14, 1, N, 568, 369},
    {19, 3, 38, 1068, 348},
    {23, 5, N, 528, 256},
    {39, 6, N, 1006, 570},
    {50, 7, N, 285, 461},
    {50, 13, N, 645, 333},
    {58, 11, N, 616, 364},
    {59, 10, 57, 507, 345},
    {70, 8, N, 190, 230},
    {70, 9, N, 627, 342},
    {81, 12, N, 918, 463},
};

// LogicID, location, box (kFree: placed by the level builder), label
constexpr LookRow kLookRows[] = {
    {0, 0, {380, 425, 77, 60}, "Lose Ziegelsteine."},
    {3, 3, {695, 382, 85, 47}, "Hier fehlt ein Stein."},
    {36, 3, {695, 382, 85, 47}, "Der Stein steckt fest. Ich brauche einen Hammer."},
    {5, 20, {786, 341, 46, 39}, "Ein großer Stein."},
    {6, 23, {502, 207, 55, 94}, "Die Sicherung fehlt."},
    {8, 23, {427, 152, 160, 223}, "Ein Sicherungskasten."},
    {15, 23, {921, 367, 104, 83}, "Hier passt ein Medaillon hinein."},
    {35, 23, {249, 404, 197, 98}, "Ein altes Grammophon."},
    {9, 33, {649, 293, 82, 34}, "Ein Spiegel mit einer Karte."},
    {10, 9, {955, 391, 88, 105}, "Der Schrank ist verschlossen."},
    {12, 15, {750, 268, 109, 127}, "Ein loser Stein."},
    {14, 60, {571, 101, 274, 225}, "Ein altes Bild."},
    {16, 61, {439, 131, 402, 407}, "Die Linse ist schmutzig."},
    {18, 17, {661, 338, 206, 91}, "Ein Kran."},
    {19, 17, {1006, 256, 144, 287}, "Hier fehlt ein Hebel."},
    {20, 22, {641, 377, 115, 114}, "Kabel."},
    {21, 64, {396, 109, 419, 361}, "Eine alte Uhr."},
    {22, 42, {470, 436, 83, 74}, "Eine Möwe."},
    {23, 67, {559, 216, 277, 205}, "Hinter dem Fenster liegt ein Schlüssel."},
    {24, 12, {367, 137, 549, 170}, "Ein Regal für Trophäen."},
    {40, 12, {444, 377, 256, 183}, "Ein kalter Kamin."},
    {26, 71, {449, 219, 322, 271}, "Ein Blumenbeet."},
    {27, 43, {645, 535, 199, 49}, "Eine Falltür."},
    {28, 10, {345, 132, 35, 80}, "Eine Tafel."},
    {29, 66, {456, 113, 367, 334}, "Bretter."},
    {30, 53, {844, 398, 226, 177}, "Ein Becken."},
    {33, 68, {430, 236, 178, 132}, "Zwei Schlösser."},
    {50, 68, {762, 280, 100, 59}, "Ein Tuch."},
    {34, 1, {350, 380, 46, 86}, "Ein Sicherungskasten an der Straße."},
    {39, 13, {268, 173, 559, 308}, "Ein Mechanismus."},
    {41, 16, {270, 400, 45, 80}, "Ein Wappen."},
    {42, 47, {449, 170, 399, 294}, "Ein Schachbrett."},
    {43, 80, kFree, "Ein dunkler Gang."},
    {44, 80, {222, 351, 64, 88}, "Ein Fackelhalter."},
    {45, 80, {655, 450, 80, 92}, "Hier fehlt ein Kolben."},
    {46, 80, {745, 450, 80, 92}, "Hier fehlt ein Rad."},
    {47, 80, {835, 450, 100, 92}, "Ein großer Felsbrocken."},
    {48, 82, {450, 0, 331, 251}, "Leere Lampenfassungen."},
    {49, 49, {481, 191, 316, 313}, "Ein Gitter."},
    {52, 52, kFree, "Hier gehört eine Rose hin."},
    {53, 52, kFree, "Hier gehört ein Schwert hin."},
    {58, 77, {450, 165, 340, 332}, "Eine Glasvitrine."},
    {60, 43, {940, 37, 69, 122}, "Ein Lampenhaken."},
};

}  // namespace

// Each row's box follows from its centre and the 120 size: location 0's minigame 2 at 792, 394
// spans x 732 to 852 and y 334 to 454.
std::span<const MinigameRow> world_minigames() { return kMinigameRows; }
// The fixed look boxes stay inside the reach bounds of world.h, some right at the edge: location
// 43's trapdoor ends at y 535 + 49 = 584, and location 17's lever slot ends at x 1006 + 144 =
// 1150.
std::span<const LookRow> world_looks() { return kLookRows; }
