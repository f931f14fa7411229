/*
 * Parses stored XML and checks its root element before the Deserialize templates read any members,
 * and words the log lines for failures in both directions.
 */
#include "records/SerializerHelper.h"

#include "platform/Log.h"

namespace tessaly {

bool SerializerHelper::ParseRoot(std::string_view xml, const char* rootName,
                                 pugi::xml_document& document, std::string& error) {
  // A leading byte order mark is cut off first, so error offsets count from the character after
  // it.
  if (xml.substr(0, 3) == "\xEF\xBB\xBF") xml.remove_prefix(3);
  // White space that is an element's only content is kept, so a string member holding " " does not
  // come back empty.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
  if (!result) {
    error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return false;
  }
  const pugi::xml_node root = document.document_element();
  if (!root) {
    error = "no root element";
    return false;
  }
  if (std::string_view(root.name()) != rootName) {
    error = std::string("root element '") + root.name() + "' is not '" + rootName + "'";
    return false;
  }
  return true;
}

void SerializerHelper::LogSerializeError(std::string_view type, std::string_view error) {
  Log("Serialize " + std::string(type) + " found error " + std::string(error));
}

void SerializerHelper::LogDeserializeError(std::string_view type, std::string_view error) {
  Log("Deserialize " + std::string(type) + " found error " + std::string(error));
}

}  // namespace tessaly
