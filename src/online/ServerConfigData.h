#pragma once
// The content server's small configuration document: games before ads for a new player, the
// version of the theme thumbnail package and the task list that unlocks the downloadable
// themes. Read and written by the same XML rules as the stored records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/XmlFieldTable.h"

namespace tessaly {

// One task: all members are attributes of its element.
struct TaskItem {
  static constexpr const char* XmlName = "TaskItem";
  std::int32_t LocationIndex = 0;  // theme location it unlocks
  std::int32_t TaskIndex = 0;      // position in the task sequence
  std::int32_t TaskType = 0;       // a TaskType value
  std::int32_t TaskValue = 0;      // target count
  std::int32_t ThemeVersion = 0;   // version of the location's theme package
  bool operator==(const TaskItem&) const = default;
  static const XmlFieldTable<TaskItem>& XmlFields();
};

struct ServerTasks {
  static constexpr const char* XmlName = "ServerTasks";
  std::vector<tessaly::TaskItem> TaskItem;
  bool operator==(const ServerTasks&) const = default;
  static const XmlFieldTable<ServerTasks>& XmlFields();
};

struct ServerConfigData {
  static constexpr const char* XmlName = "ServerConfigData";
  std::int32_t NoAdGameTime = 0;
  std::int32_t ResourceVersion = 0;
  std::optional<tessaly::ServerTasks> ServerTasks;  // absent when the document has none
  bool operator==(const ServerConfigData&) const = default;
  static const XmlFieldTable<ServerConfigData>& XmlFields();

  // The document read from text, or nothing with the reason in error.
  static std::optional<ServerConfigData> Read(std::string_view text, std::string& error);
  // The document's text, as the server publishes it.
  std::string Write() const;
};

}  // namespace tessaly
