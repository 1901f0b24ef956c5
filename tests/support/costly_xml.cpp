#include "support/costly_xml.h"

std::string attribute_defaults_level(int defaults, int elements) {
  std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Level [\n";
  for (int i = 0; i < defaults; ++i) bytes += "<!ATTLIST H a" + std::to_string(i) + " CDATA \"\">\n";
  bytes += "]>\n<Level>";
  for (int i = 0; i < elements; ++i) bytes += "<H/>";
  bytes += "</Level>\n";
  return bytes;
}

std::string id_declarations_level(int ids, bool inOneList) {
  std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Level [\n";
  if (inOneList) bytes += "<!ATTLIST H";
  for (int i = 0; i < ids; ++i) {
    const std::string attribute = " a" + std::to_string(i) + " ID #IMPLIED";
    bytes += inOneList ? "\n " + attribute : "<!ATTLIST H" + attribute + ">\n";
  }
  if (inOneList) bytes += ">\n";
  bytes += "]>\n<Level/>\n";
  return bytes;
}
