#include "records/RecordStorage.h"

#include "platform/Log.h"

namespace tessaly {
namespace {

PreferenceStore* boundStore = nullptr;

}  // namespace

void RecordStorage::SetPreferenceStore(PreferenceStore* store) { boundStore = store; }

PreferenceStore* RecordStorage::GetPreferenceStore() { return boundStore; }

std::optional<std::string> RecordStorage::ReadStoredText(const std::string& key) {
  if (!boundStore) {
    Log("Load " + key + ": no preference store is bound, using a fresh record");
    return std::nullopt;
  }
  const auto stored = boundStore->GetString(key);
  if (!stored || stored->empty()) return std::nullopt;
  std::string error;
  auto text = SecurityHelper::DecryptString(*stored, &error);
  // The unreadable string stays in the store until the next save of this record replaces it.
  if (!text) Log("Load " + key + " found error " + error);
  return text;
}

bool RecordStorage::StoreText(const std::string& key, const std::string& xml) {
  if (xml.empty()) {
    Log("Save " + key + ": the record could not be written, the stored one is kept");
    return false;
  }
  if (!boundStore) {
    Log("Save " + key + ": no preference store is bound");
    return false;
  }
  const std::string scrambled = SecurityHelper::EncryptString(xml);
  if (scrambled.empty()) {
    Log("Save " + key + ": the record could not be scrambled, the stored one is kept");
    return false;
  }
  boundStore->SetString(key, scrambled);
  return true;
}

}  // namespace tessaly
