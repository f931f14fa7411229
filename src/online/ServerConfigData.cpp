/*
 * Maps the configuration structures to XML through field tables that serve both directions.
 * Deserialize and Serialize are called for the outermost type, and the tables lead on from there
 * to the nested task list and its entries.
 */
#include "online/ServerConfigData.h"

#include "records/SerializerHelper.h"

namespace tessaly {

const XmlFieldTable<TaskItem>& TaskItem::XmlFields() {
  // The table is built on the first call and kept, so callers may hold the returned reference.
  static const auto table = XmlFieldTable<TaskItem>()
                                .Attribute("LocationIndex", &TaskItem::LocationIndex)
                                .Attribute("TaskIndex", &TaskItem::TaskIndex)
                                .Attribute("TaskType", &TaskItem::TaskType)
                                .Attribute("TaskValue", &TaskItem::TaskValue)
                                .Attribute("ThemeVersion", &TaskItem::ThemeVersion);
  return table;
}

const XmlFieldTable<ServerTasks>& ServerTasks::XmlFields() {
  static const auto table =
      XmlFieldTable<ServerTasks>().Element("TaskItem", &ServerTasks::TaskItem);
  return table;
}

const XmlFieldTable<ServerConfigData>& ServerConfigData::XmlFields() {
  // The strings are the names in the document and need not match the members: ResourceVersion is
  // read and written as "ResrouceVersion", so respelling it would change the format.
  static const auto table = XmlFieldTable<ServerConfigData>()
                                .Element("NoAdGameTime", &ServerConfigData::NoAdGameTime)
                                .Element("ResrouceVersion", &ServerConfigData::ResourceVersion)
                                .Element("ServerTasks", &ServerConfigData::ServerTasks);
  return table;
}

std::optional<ServerConfigData> ServerConfigData::Read(std::string_view text, std::string& error) {
  return SerializerHelper::Deserialize<ServerConfigData>(text, error);
}

std::string ServerConfigData::Write() const { return SerializerHelper::Serialize(*this); }

}  // namespace tessaly
