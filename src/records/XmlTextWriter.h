#pragma once
// Writes the indented XML text of a stored record: the declaration, one element per line,
// two spaces per level, line feeds between elements (none after the root's closing tag),
// " />" for elements without content. Texts must already be valid XML characters; the writer
// only escapes them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

class XmlTextWriter {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  XmlTextWriter();
  // Opens an element that may hold child elements.
  void Open(std::string_view name, const Attributes& attributes = {});
  // Closes the innermost open element (" />" when nothing was written inside it).
  void Close();
  // A whole element holding a text; the empty text gives an empty element.
  void TextElement(std::string_view name, std::string_view text);
  // The finished document.
  const std::string& Text() const { return out_; }

 private:
  void BeginLine();
  void FinishOpenTag();

  std::string out_;
  std::vector<std::string> open_;
  bool tagOpen_ = false;  // the innermost start tag still lacks its ">"
};

}  // namespace tessaly
