/*
 * Moves record texts between callers and the bound preference store, scrambling on the way in and
 * unscrambling on the way out. A store has to be bound first; without one, reads give nothing and
 * saves return false.
 */
#include "records/RecordStorage.h"

#include "platform/Log.h"

namespace tessaly {
namespace {

// Borrowed pointer, not deleted here; null means no store is bound.
PreferenceStore* boundStore = nullptr;

// No record the game writes comes near this: a longer stored string is damage, and
// unscrambling it would stall the start.
constexpr std::size_t kMostStoredChars = std::size_t{16} << 20;

}  // namespace

void RecordStorage::SetPreferenceStore(PreferenceStore* store) { boundStore = store; }

PreferenceStore* RecordStorage::GetPreferenceStore() { return boundStore; }

std::optional<std::string> RecordStorage::ReadStoredText(const std::string& key) {
  if (!boundStore) {
    Log("Load " + key + ": no preference store is bound, using a fresh record");
    return std::nullopt;
  }
  const auto stored = boundStore->GetString(key);
  if (!stored) return std::nullopt;
  if (stored->empty()) {
    Log("Load " + key + ": the stored record is empty, using a fresh record");
    return std::nullopt;
  }
  if (stored->size() > kMostStoredChars) {
    Log("Load " + key + " found error: " + std::to_string(stored->size()) +
        " characters is too long for a record, using a fresh record");
    return std::nullopt;
  }
  // Only a text that fails to unscramble is copied aside here; an absent, empty or overlong one
  // has already returned.
  std::string error;
  auto text = SecurityHelper::DecryptString(*stored, &error);
  if (!text) {
    Log("Load " + key + " found error " + error);
    KeepDamaged(key);
  }
  return text;
}

void RecordStorage::KeepDamaged(const std::string& key) {
  if (!boundStore) return;
  const auto stored = boundStore->GetString(key);
  // The checks are repeated because LoadOrCreate also calls this directly, after a text
  // unscrambled but could not be read as a record.
  if (!stored || stored->empty() || stored->size() > kMostStoredChars) return;
  boundStore->SetString(key + DamagedSuffix, *stored);
  Log("Load " + key + ": the unreadable record is kept under " + key + DamagedSuffix);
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
  // Storing an empty result would replace a good record with one that ReadStoredText turns down.
  if (scrambled.empty()) {
    Log("Save " + key + ": the record could not be scrambled, the stored one is kept");
    return false;
  }
  boundStore->SetString(key, scrambled);
  return true;
}

}  // namespace tessaly
