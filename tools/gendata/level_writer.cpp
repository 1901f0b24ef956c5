/*
 * Renders a Level as an XML text. A SceneInfo record comes first, then one line per hidden object,
 * strip animation, numbered animation, point, marker, hotspot and quest object, in that order.
 * Record builds one element with its child fields and escapes every value. or_null writes kNull as
 * the word null.
 */
#include "level_writer.h"

namespace {

// Escapes only &, < and >, one character at a time, so an ampersand is never escaped twice: "a<b &
// c" becomes "a&lt;b &amp; c".
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string or_null(int value) { return value == kNull ? "null" : std::to_string(value); }

// Reals of the tables have at most one decimal.
std::string real(float value) {
  // Rounds to tenths by adding a half before truncating: 1.25 becomes 13 tenths, written "1.3".
  const int tenths = static_cast<int>(value * 10.0f + 0.5f);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

class Record {
public:
  // Each record starts indented by two spaces. kind_ is kept because done needs it for the closing
  // tag.
  explicit Record(const char* kind) : kind_(kind) { text_ = "  <" + kind_ + ">"; }
  Record& field(const char* name, const std::string& value) {
    text_ += "<" + std::string(name) + ">" + escaped(value) + "</" + name + ">";
    return *this;
  }
  // Integers go through the string overload, so both kinds of field are escaped and closed the
  // same way.
  Record& field(const char* name, int value) { return field(name, std::to_string(value)); }
  std::string done() const { return text_ + "</" + kind_ + ">\n"; }

private:
  std::string kind_;
  std::string text_;
};

// Strip and numbered animations share this layout and differ only in element name. The one scale
// fills both ScaleX and ScaleY.
std::string animation(const char* kind, const AnimationRow& a) {
  return Record(kind)
      .field("AnimID", a.slot)
      .field("PosX", a.x)
      .field("PosY", a.y)
      .field("Frames", a.frames)
      .field("FrameTime", a.frameTime)
      .field("Alpha", real(a.alpha))
      .field("LightBlend", a.lightBlend)
      .field("Pause", a.pause)
      .field("ScaleX", real(a.scale))
      .field("ScaleY", real(a.scale))
      .done();
}

}  // namespace

std::string level_xml(const Level& level) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The location name goes into an XML comment ahead of the root element.
  xml += "<!-- " + escaped(level.name) + " -->\n<Level>\n";
  // FolderItems is written even when empty, so every field stays present.
  xml += Record("SceneInfo")
             .field("FileName", level.background)
             .field("Type", level.type)
             .field("Id", level.id)
             .field("FolderItems", level.itemsFolder)
             .field("BackInTime", or_null(level.backInTime))
             .done();
  for (const HiddenObjectRecord& h : level.hiddenObjects) {
    xml += Record("HiddenObject")
               .field("Name", h.name)
               .field("PosX", h.x)
               .field("PosY", h.y)
               .field("FileName", h.file)
               .field("MustBe", 0)
               .done();
  }
  for (const AnimationRow& a : level.strips) {
    xml += animation("SceneAnimation", a);
  }
  for (const AnimationRow& a : level.numbered) {
    xml += animation("SceneAnimation2", a);
  }
  for (const PointRecord& p : level.pois) {
    xml += Record("Poi").field("PosX", p.x).field("PosY", p.y).done();
  }
  for (const HospotRecord& h : level.hospots) {
    xml += Record("Hospot").field("PosX", h.x).field("PosY", h.y).field("sceneID", h.scene).done();
  }
  // Hotspots keep the order build_levels added them in: minigames, scene entries, looks, then
  // exits.
  for (const HotspotRecord& h : level.hotspots) {
    xml += Record("Hotspot")
               .field("PosX", h.box.x)
               .field("PosY", h.box.y)
               .field("Width", h.box.w)
               .field("Height", h.box.h)
               .field("Text", h.text)
               .field("Sound", 0)
               .field("Type", h.type)
               .field("LogicID", or_null(h.logicId))
               .field("MoveTo", or_null(h.moveTo))
               .field("MoveToMinigame", or_null(h.moveToMinigame))
               .field("NavIcon", or_null(h.navIcon))
               .done();
  }
  for (const QuestObjectRecord& q : level.questObjects) {
    xml += Record("QuestObject")
               .field("Name", q.name)
               .field("ID", q.id)
               .field("InvetoryID", or_null(q.item))
               .field("PosX", q.x)
               .field("PosY", q.y)
               .field("FileName", q.file)
               .done();
  }
  xml += "</Level>\n";
  return xml;
}
