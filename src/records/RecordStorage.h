#pragma once
// Where the three records are kept: each is stored as scrambled XML under its key in the
// preference store bound at start-up. Holds the load-or-create pattern every record follows
// and the save that never replaces a good stored record with an unreadable one.

#include "platform/PreferenceStore.h"
#include "records/SecurityHelper.h"
#include "records/SerializerHelper.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

class RecordStorage {
 public:
  // Binds the store the records load from and save to (nullptr unbinds). Set before the first
  // record is read; the store must outlive the records' use of it.
  static void SetPreferenceStore(PreferenceStore* store);
  static PreferenceStore* GetPreferenceStore();

  // The unscrambled stored text under `key`; nothing when absent, empty, far too long or
  // unreadable (logged; an unreadable one is kept, see KeepDamaged).
  static std::optional<std::string> ReadStoredText(const std::string& key);
  // Copies the string stored under `key` to `key` + DamagedSuffix, so that the fresh record
  // saved in its place does not wipe the only copy of what the player had.
  static void KeepDamaged(const std::string& key);
  static constexpr const char* DamagedSuffix = ".damaged";
  // Scrambles and stores `xml` under `key`. An empty text (a record that could not be written)
  // keeps what is stored and returns false.
  static bool StoreText(const std::string& key, const std::string& xml);

  // Load-or-create: the stored record read and rebuilt, or a fresh one when nothing readable is
  // stored. R provides PreferenceKey, Rebuild() and CreateFresh().
  template <XmlRecord R>
  static std::unique_ptr<R> LoadOrCreate() {
    if (const auto xml = ReadStoredText(R::PreferenceKey)) {
      if (auto record = SerializerHelper::Deserialize<R>(*xml)) {
        auto loaded = std::make_unique<R>(std::move(*record));
        loaded->Rebuild();
        return loaded;
      }
      KeepDamaged(R::PreferenceKey);
    }
    return std::make_unique<R>(R::CreateFresh());
  }

  // Prepares nothing: writes `record` as it stands under its key.
  template <XmlRecord R>
  static bool Save(const R& record) {
    return StoreText(R::PreferenceKey, SerializerHelper::Serialize(record));
  }
};

}  // namespace tessaly
