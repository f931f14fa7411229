// Arbitrary bytes as a fetched or cached server configuration: reading never crashes, and a
// document that reads writes a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/ServerConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto config = tessaly::ServerConfigData::Read(text, error);
  if (!config) return 0;
  const std::string written = config->Write();
  const auto again = tessaly::ServerConfigData::Read(written, error);
  if (!again || !(*again == *config)) std::abort();
  return 0;
}
