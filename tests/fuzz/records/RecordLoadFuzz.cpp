// Feeds arbitrary bytes to the record loader: as a stored (scrambled) string through the full
// load-or-create path of each record, and as plain XML through Deserialize and the rebuild
// steps. A record that reads must write again and read back.

#include "FuzzSupport.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/RecordStorage.h"
#include "records/SecurityHelper.h"
#include "records/SerializerHelper.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace tessaly;

template <class R>
void CheckXml(const std::string& xml) {
  auto record = SerializerHelper::Deserialize<R>(xml);
  if (!record) return;
  record->Rebuild();
  const std::string written = SerializerHelper::Serialize(*record);
  // Text that cannot stand in XML (a control character from "&#1;") makes the write fail
  // cleanly; anything written must read again.
  if (!written.empty() && !SerializerHelper::Deserialize<R>(written)) __builtin_trap();
}

template <class R>
void LoadStored(fuzz::MemoryStore& store, const std::string& stored) {
  store.values[R::PreferenceKey] = stored;
  R::ResetInstance();
  R::Instance();
  R::ResetInstance();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  static fuzz::MemoryStore store;
  RecordStorage::SetPreferenceStore(&store);
  // As a stored string, and scrambled so that the XML reader behind the unscrambling is reached.
  for (const std::string& stored : {input, SecurityHelper::EncryptString(input)}) {
    LoadStored<APPGlobalSetting>(store, stored);
    LoadStored<AppGameData>(store, stored);
    LoadStored<AppStatisticsData>(store, stored);
  }
  if (const auto text = SecurityHelper::DecryptString(input)) CheckXml<AppGameData>(*text);

  CheckXml<APPGlobalSetting>(input);
  CheckXml<AppGameData>(input);
  CheckXml<AppStatisticsData>(input);
  return 0;
}
