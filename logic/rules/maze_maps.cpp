// The maze opens once all nine pieces of its map are found. It needs no
// guard of its own: the maze step calls it once per piece after the first,
// and the ninth piece comes only once.
#include "logic/locations.h"
#include "logic/rules/registry.h"
#include "logic/rules/script.h"

namespace rules {

const Rule& mazeOpensRule() {
  static const Rule rule = {
      kLocationMazeCenter, kAnyItem, kAnywhere,
      {mazePieces(0, kNumberOfMazePieces - 1) == 1},
      {setFlag(46, 1), setSceneOpen(kLocationMazeCenter, 1), setHotspot(11, 0), setObjective(4, 0),
       setObjective(5, 1), dialogue(20)},
  };
  return rule;
}

void checkMazeMaps(Interpreter& in) {
  const Rule& rule = mazeOpensRule();
  if (in.holdsAll(rule.when)) in.applyAll(rule.effects);
}

}  // namespace rules
