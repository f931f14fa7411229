#pragma once
// Turns a record into the XML text that is stored for it and back. The member table of each
// record type (XmlFieldTable) fixes names, order and value forms; reading accepts any child
// order, skips unknown elements and leaves missing members as the constructor made them.

#include "records/XmlFieldTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

class SerializerHelper {
 public:
  // The record's XML text, or the empty text (and a log line) when it cannot be written.
  template <XmlRecord R>
  static std::string Serialize(const R& record) {
    XmlTextWriter writer;
    std::string error;
    if (!xmlfield::WriteRecord(writer, R::XmlName, record, error)) {
      LogSerializeError(R::XmlName, error);
      return {};
    }
    return writer.Text();
  }

  // The record read from `xml`, or nothing (and a log line) when the text does not read as one.
  template <XmlRecord R>
  static std::optional<R> Deserialize(std::string_view xml) {
    std::string error;
    std::optional<R> record = Deserialize<R>(xml, error);
    if (!record) LogDeserializeError(R::XmlName, error);
    return record;
  }

  // As above, with the reason in `error` instead of a log line (for callers with their own).
  template <XmlRecord R>
  static std::optional<R> Deserialize(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    std::optional<R> record;
    if (ParseRoot(xml, R::XmlName, document, error)) {
      record.emplace();
      if (!R::XmlFields().Read(*record, document.document_element(), error)) record.reset();
    }
    return record;
  }

 private:
  static bool ParseRoot(std::string_view xml, const char* rootName, pugi::xml_document& document,
                        std::string& error);
  static void LogSerializeError(std::string_view type, std::string_view error);
  static void LogDeserializeError(std::string_view type, std::string_view error);
};

}  // namespace tessaly
