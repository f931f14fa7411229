/*
 * Holds one lookup function for the whole process and passes each request for a text to it, or
 * returns the caller's fallback while none is set.
 */
#include "panels/PanelText.h"

#include <utility>

namespace tessaly {

namespace {
// Created on first use, so it exists however early a text is asked for.
PanelText::Lookup& CurrentLookup() {
  static PanelText::Lookup lookup;
  return lookup;
}
}  // namespace

std::string PanelText::Get(const std::string& group, const std::string& key,
                           const std::string& fallback) {
  const Lookup& lookup = CurrentLookup();
  return lookup ? lookup(group, key, fallback) : fallback;
}

void PanelText::SetLookup(Lookup lookup) { CurrentLookup() = std::move(lookup); }

}  // namespace tessaly
