#include "logic/game_ids.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "scene/level.h"
#include "scene/level_format.h"

namespace {
constexpr const char* kLevelFolder = "levels\\";
}  // namespace

std::string levelFileName(int32_t id) { return "level" + txt_from_int(id) + ".xml"; }

std::string levelFileOnDisk(int32_t id) {
  // The resolved path is absolute and ends in the folder's and the file's
  // names.
  const std::string resolved = io_resolve_path(kLevelFolder + levelFileName(id));
  return resolved.substr(resolved.rfind('/', resolved.rfind('/') - 1) + 1);
}

int32_t TLevel::parseDoc(const std::string& fileName) {
  const std::string path = kLevelFolder + fileName;
  bool tooLarge = false;
  const std::shared_ptr<TxmlDoc> doc = TxmlDoc::parseFile(path, tooLarge);
  if (!doc) {
    io_print("Document not parsed successfully.");
    if (tooLarge) io_print("file too large");
    io_print("level file not read: " + path);
    // The document tells no missing file from one that does not parse.
    return io_file_type(path) == kFileTypeFile ? kLevelUnusable : kLevelNotRead;
  }
  const TxmlNode root = doc->getRootElement();
  if (root.isNull()) {
    io_print("empty document");
    io_print("level file not read: " + path);
    return kLevelUnusable;
  }
  // Sound: read into a fresh level, taken over only when the whole file was
  // read, so a damaged file leaves the current location as it is.
  TLevel fresh;
  fresh.levelPath_ = path;
  // Sound: a level without its scene fields would leave the previous location's id
  // and type in charge of the new location's rules: such a file is refused.
  if (!fresh.readDocument(root)) {
    io_print("no valid SceneInfo");
    io_print("level file not read: " + path);
    return kLevelUnusable;
  }
  fresh.levelPath_.clear();
  fresh.hasSceneInfo_ = false;
  *this = std::move(fresh);
  return kLevelRead;
}

bool TLevel::readDocument(const TxmlNode& root) {
  const std::vector<TxmlNode> children = root.getChildren(kXmlElementNode);
  recordIndex_ = 0;
  for (const TxmlNode& child : children) {
    if (child.getName() != kSceneInfo) continue;
    if (parseSceneInfo(child) == kRecordStored) hasSceneInfo_ = true;
    ++recordIndex_;
  }
  THiddenObject freshObject;
  freshObject.isHO = 0;
  freshObject.isVisible = 1;
  readRecords(children, kHiddenObject, freshObject, ho, numberOfHO, tmpObjectIndex, &TLevel::parseHiddenObject);
  readRecords(children, kSceneAnimation, TSceneAnimation{}, sceneAnim, numberOfSceneAnims, tmpSceneAnimIndex,
              &TLevel::parseSceneAnimations);
  readRecords(children, kSceneAnimation2, TSceneAnimation2{}, sceneAnim2, numberOfSceneAnims2, tmpSceneAnimIndex2,
              &TLevel::parseSceneAnimations2);
  readRecords(children, kPoi, TPoi{}, scenePoi, numberOfPoi, tmpPoiIndex, &TLevel::parseScenePoi);
  readRecords(children, kHospot, THOSpot{}, sceneHOspot, numberOfHOspots, tmpHOspotIndex, &TLevel::parseSceneHOspots);
  readRecords(children, kHotspot, THotspot{}, sceneHotspot, numberOfHotspots, tmpHotspotIndex,
              &TLevel::parseSceneHotspots);
  readRecords(children, kQuestObject, TQuestObject{}, qo, numberOfQO, tmpQuestObjectIndex, &TLevel::parseQuestObject);
  return hasSceneInfo_;
}

template <class Record>
void TLevel::readRecords(const std::vector<TxmlNode>& children, const char* kind, const Record& fresh,
                         std::vector<Record>& records, int32_t& count, int32_t& cursor,
                         int32_t (TLevel::*parse)(const TxmlNode&)) {
  std::vector<TxmlNode> matching;
  for (const TxmlNode& child : children) {
    if (child.getName() != kind) continue;
    if (static_cast<int32_t>(matching.size()) == kMaxRecordsPerKind) {
      io_print("level file " + levelPath_ + ": only the first " + txt_from_int(kMaxRecordsPerKind) + " " + kind +
               " records are read");
      break;
    }
    matching.push_back(child);
  }
  records.assign(matching.size(), fresh);
  cursor = 0;
  recordIndex_ = 0;
  for (const TxmlNode& record : matching) {
    if ((this->*parse)(record) == kRecordStored) {
      ++cursor;
    } else {
      records[cursor] = fresh;
    }
    ++recordIndex_;
  }
  records.resize(cursor);
  count = cursor;
}
