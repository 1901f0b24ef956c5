/*
 * Turns the headless renderer's recorded draw calls into text lines. drawCallText starts a line
 * from the call's kind, then appends the position and only those state fields that differ from the
 * plain state. drawLogText joins a frame's calls, one line each. Every float goes through number,
 * so the text never depends on the locale.
 */
#include "draw_log_text.h"

#include <charconv>

#include "platform/gfx.h"

namespace {

// The shortest text that reads back as the same float, never in the locale.
std::string number(float value) {
  char buffer[32];
  // std::to_chars with no precision writes the shortest text that reads back exactly, so 768.0f
  // gives "768" and 0.5f gives "0.5"; 32 bytes holds any float in that form.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string pair(float a, float b) { return number(a) + "," + number(b); }

}  // namespace

std::string drawCallText(const DrawCall& call) {
  std::string line;
  switch (call.kind) {
    case DrawKind::Image:
      line =
          "image " + (call.image.empty() ? std::string("(none)") : call.image) + " frame " + std::to_string(call.frame);
      break;
    case DrawKind::Rect:
      line = "rect " + number(call.w) + "x" + number(call.h);
      break;
    case DrawKind::Text:
      line = "text \"" + call.text + "\" font " + (call.font.empty() ? std::string("(none)") : call.font);
      break;
  }
  line += " at " + pair(call.x, call.y);
  // A field at its plain value is left out, so a call with handle 0,0, rotation 0 and scale 1,1
  // ends right after "at x,y".
  if (call.handleX != 0 || call.handleY != 0) line += " handle " + pair(call.handleX, call.handleY);
  if (call.rotation != 0) line += " rot " + number(call.rotation);
  if (call.scaleX != 1 || call.scaleY != 1) line += " scale " + pair(call.scaleX, call.scaleY);
  if (call.r != 255 || call.g != 255 || call.b != 255)
    line += " rgb " + std::to_string(call.r) + "," + std::to_string(call.g) + "," + std::to_string(call.b);
  if (call.alpha != 1) line += " alpha " + number(call.alpha);
  if (call.blend != kBlendAlpha) line += " blend " + std::to_string(call.blend);
  if (!call.drawn) line += " not drawn";
  return line;
}

std::string drawLogText(const std::vector<DrawCall>& calls) {
  std::string text;
  for (const DrawCall& call : calls) text += drawCallText(call) + "\n";
  return text;
}
