/*
 * Keeps one pair of clipboard functions for the whole program; Read and Copy go through that pair
 * and do without a direction that is not bound.
 */
#include "panels/CodeClipboard.h"

#include "panels/PageParts.h"
#include "panels/ShareNoticePanel.h"
#include "platform/Log.h"

namespace tessaly {
namespace {

struct Binding {
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

// A static inside the function, so the pair exists from its first use, whatever order other files
// initialise in.
Binding& Bound() {
  static Binding binding;
  return binding;
}

}  // namespace

void CodeClipboard::Bind(std::function<std::string()> read, std::function<void(const std::string&)> write) {
  Bound() = {std::move(read), std::move(write)};
}

std::string CodeClipboard::Read() { return Bound().read ? Bound().read() : std::string(); }

void CodeClipboard::Copy(const std::string& code) {
  if (code.empty()) return;
  if (!Bound().write) {
    Log("deal code: no clipboard to copy " + code + " to");
    return;
  }
  Bound().write(code);
  if (ShareNoticePanel::Instance) {
    ShareNoticePanel::Instance->ShowText(PageParts::Ui("DealCode.Copied", "Deal code copied to the clipboard."));
  }
}

}  // namespace tessaly
