#include "support/costly_xml.h"

std::string attribute_defaults_level(int defaults, int elements) {
  std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Level [\n";
  for (int i = 0; i < defaults; ++i) bytes += "<!ATTLIST H a" + std::to_string(i) + " CDATA \"\">\n";
  bytes += "]>\n<Level>";
  for (int i = 0; i < elements; ++i) bytes += "<H/>";
  bytes += "</Level>\n";
  return bytes;
}
