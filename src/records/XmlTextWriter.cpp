/*
 * Builds an XML document in one growing string, while a stack of open element names supplies the
 * indent depth and the end tags. A start tag stays without its ">" until the next call shows
 * whether the element has content: BeginLine ends it before a child's line, and Close turns a
 * childless one into " />". Close therefore needs an element that Open pushed and that is still on
 * the stack.
 */
#include "records/XmlTextWriter.h"

namespace tessaly {
namespace {

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      // A raw carriage return would be read back as a line feed.
      case '\r':
        out += "&#xD;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      // A parser turns raw line feeds and tabs in attribute values into spaces, so there they must
      // be written as character references.
      case '\n':
        out += attribute ? "&#xA;" : "\n";
        break;
      case '\t':
        out += attribute ? "&#x9;" : "\t";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

XmlTextWriter::XmlTextWriter() { out_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"; }

void XmlTextWriter::BeginLine() {
  FinishOpenTag();
  out_ += '\n';
  out_.append(open_.size() * 2, ' ');
}

void XmlTextWriter::FinishOpenTag() {
  if (tagOpen_) out_ += '>';
  tagOpen_ = false;
}

void XmlTextWriter::Open(std::string_view name, const Attributes& attributes) {
  BeginLine();
  out_ += '<';
  out_ += name;
  for (const auto& [key, value] : attributes) {
    out_ += ' ';
    out_ += key;
    out_ += "=\"";
    AppendEscaped(out_, value, true);
    out_ += '"';
  }
  open_.emplace_back(name);
  tagOpen_ = true;
}

void XmlTextWriter::Close() {
  // Taken before the pop destroys it; the shorter stack then gives the end tag its start tag's
  // indent.
  const std::string name = std::move(open_.back());
  open_.pop_back();
  if (tagOpen_) {
    out_ += " />";
    tagOpen_ = false;
  } else {
    out_ += '\n';
    out_.append(open_.size() * 2, ' ');
    out_ += "</" + name + ">";
  }
}

void XmlTextWriter::TextElement(std::string_view name, std::string_view text) {
  BeginLine();
  out_ += '<';
  out_ += name;
  if (text.empty()) {
    out_ += " />";
  } else {
    out_ += '>';
    AppendEscaped(out_, text, false);
    out_ += "</";
    out_ += name;
    out_ += '>';
  }
}

}  // namespace tessaly
