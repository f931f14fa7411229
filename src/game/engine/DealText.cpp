/*
 * Hands deal texts to the strict reader and turns its cards into entries. Reading a file adds its
 * own refusals, then takes the same path through Parse.
 */
#include "game/engine/DealText.h"

#include <fstream>

namespace tessaly {

namespace {

DealText::Parsed Refused(std::string reason) {
  DealText::Parsed parsed;
  parsed.error.reason = std::move(reason);
  return parsed;
}

}  // namespace

DealText::Parsed DealText::Parse(std::string_view text, int mode) {
  DealTextReading reading = DealTextReader::Read(text, mode);
  Parsed parsed;
  parsed.entries = CardReStart::FromDealCards(reading.cards);
  parsed.mode = reading.mode;
  parsed.error = std::move(reading.error);
  return parsed;
}

DealText::Parsed DealText::ReadFile(const std::filesystem::path& path, int mode) {
  std::error_code ec;
  // Some platforms open a folder as a stream without complaint, so it is ruled out first.
  if (std::filesystem::is_directory(path, ec)) return Refused("it is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused("the file cannot be read");
  // One byte past the bound tells a file at the limit from a larger one (or an endless one).
  std::string text(MaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read with the fail and end flags set, so bad() is the
  // test for a real error and gcount gives the true length.
  if (in.bad()) return Refused("the file cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > MaxFileBytes) {
    return Refused("the file is larger than " + std::to_string(MaxFileBytes / 1024) + " KiB");
  }
  return Parse(text, mode);
}

std::string DealText::Format(const std::vector<CardReStart>& entries) {
  return CardReStart::JoinDealText(entries);
}

}  // namespace tessaly
