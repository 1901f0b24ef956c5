/*
 * Builds golden-trace sections for press areas and distance bands. Each call writes a header line,
 * presses once at the centre through the caller's EdgePress, then presses one pixel outside, on
 * and one pixel inside each bound, writing one line per press. An empty press result reads
 * "nothing", and an outcome equal to the centre's reads "as centre", so a bound that counts as
 * inside shows "as centre" on it. joinOutcome folds a list of event lines into one such outcome
 * line.
 */
#include "support/edge_trace.h"

#include "support/golden.h"

namespace {

std::string number(int32_t v) { return std::to_string(v); }

std::string pressLine(int32_t x, int32_t y, const std::string& outcome, const std::string& centre) {
  return "press " + number(x) + "," + number(y) + " -> " + (outcome == centre ? "as centre" : outcome) + "\n";
}

}  // namespace

std::string joinOutcome(const std::vector<std::string>& lines) {
  // An empty list reads "nothing", the same word edgeTrace writes for an empty press result.
  if (lines.empty()) return "nothing";
  std::string text;
  // The separator goes only between lines: {"a", "b"} gives "a; b".
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text;
}

std::string edgeTrace(const EdgeArea& area, const EdgePress& press) {
  // The integer middle truncates: x 695..780 gives (695 + 780) / 2 = 737, as in the header's
  // example. ownCentre replaces it for areas whose middle lies outside them.
  const int32_t midX = area.ownCentre ? area.centreX : (area.xFrom + area.xTo) / 2;
  const int32_t midY = area.ownCentre ? area.centreY : (area.yFrom + area.yTo) / 2;
  // An empty result becomes "nothing" so every line names an outcome. It also lets an empty centre
  // match an empty edge press as "as centre".
  auto outcome = [&](int32_t x, int32_t y) {
    const std::string text = press(x, y);
    return text.empty() ? std::string("nothing") : text;
  };
  std::string trace = std::string(kGoldenSection) + area.name + ": x " + number(area.xFrom) + ".." +
                      number(area.xTo) + ", y " + number(area.yFrom) + ".." + number(area.yTo) + "\n";
  const std::string centre = outcome(midX, midY);
  trace += "press " + number(midX) + "," + number(midY) + " centre -> " + centre + "\n";
  // Each bound from outside in: the low bounds from below, the high ones from above.
  for (int32_t x : {area.xFrom - 1, area.xFrom, area.xFrom + 1, area.xTo - 1, area.xTo, area.xTo + 1})
    trace += pressLine(x, midY, outcome(x, midY), centre);
  // The y bounds are pressed on the vertical line midX, so with ownCentre both sweeps pass through
  // the given centre.
  for (int32_t y : {area.yFrom - 1, area.yFrom, area.yFrom + 1, area.yTo - 1, area.yTo, area.yTo + 1})
    trace += pressLine(midX, y, outcome(midX, y), centre);
  return trace;
}

std::string edgeBandTrace(const EdgeBand& band, const EdgePress& press) {
  // This is the same empty-to-"nothing" rule as in edgeTrace, so band and area traces read alike.
  auto outcome = [&](int32_t x, int32_t y) {
    const std::string text = press(x, y);
    return text.empty() ? std::string("nothing") : text;
  };
  std::string trace = std::string(kGoldenSection) + band.name + ": centre " + number(band.centreX) + "," +
                      number(band.centreY) + ", d " + number(band.dFrom) + ".." + number(band.dTo) + "\n";
  // The middle distance truncates: d 53..118 gives 85, so the centre press lands at centreX + 85
  // on the rightward ray.
  const int32_t mid = (band.dFrom + band.dTo) / 2;
  const std::string centre = outcome(band.centreX + mid, band.centreY);
  trace += "press " + number(band.centreX + mid) + "," + number(band.centreY) + " centre -> " + centre + "\n";
  // The six distances come first on the rightward ray (y fixed), then on the downward ray (x
  // fixed). Both rays compare against the one centre outcome taken on the rightward ray.
  for (bool down : {false, true}) {
    for (int32_t d : {band.dFrom - 1, band.dFrom, band.dFrom + 1, band.dTo - 1, band.dTo, band.dTo + 1}) {
      const int32_t x = down ? band.centreX : band.centreX + d;
      const int32_t y = down ? band.centreY + d : band.centreY;
      trace += pressLine(x, y, outcome(x, y), centre);
    }
  }
  return trace;
}
