#pragma once
// The stored members of a record type, declared once in their stored order: each member's
// element (or attribute) name and how its value is written and read. The serializer walks
// this table both ways, so a member added here is stored and loaded without further code.
//
// A record type R provides `static constexpr const char* XmlName` (its element name as a root
// or as an item of a list of lists) and `static const XmlFieldTable<R>& XmlFields()`.

#include "records/DateTime.h"
#include "records/XmlTextWriter.h"
#include "records/XmlValueText.h"

#include <pugixml.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tessaly {

template <class T>
class XmlFieldTable;

template <class R>
concept XmlRecord = requires {
  { R::XmlName } -> std::convertible_to<const char*>;
  { R::XmlFields() } -> std::same_as<const XmlFieldTable<R>&>;
};

namespace xmlfield {

template <class M>
struct IsVector : std::false_type {};
template <class I>
struct IsVector<std::vector<I>> : std::true_type {};

template <class M>
struct IsListOfLists : std::false_type {};
template <class I>
struct IsListOfLists<std::vector<std::vector<I>>> : std::true_type {};

template <class M>
struct IsArray : std::false_type {};
template <class I, std::size_t N>
struct IsArray<std::array<I, N>> : std::true_type {};

template <class M>
struct IsOptional : std::false_type {};
template <class I>
struct IsOptional<std::optional<I>> : std::true_type {};

// All text content of an element (comments and processing instructions left out).
inline std::string ElementText(const pugi::xml_node& node) {
  std::string text;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

inline bool Fail(std::string& error, std::string_view what, std::string_view name,
                 std::string_view text = {}) {
  error = std::string(what) + " '" + std::string(name) + "'";
  if (!text.empty()) error += ": '" + std::string(text.substr(0, 64)) + "'";
  return false;
}

// Scalar values to and from their element text.
template <class M>
bool ScalarToText(const M& value, std::string& text) {
  if constexpr (std::is_same_v<M, bool>) {
    text = FormatXmlBool(value);
  } else if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t>) {
    text = FormatXmlInt(value);
  } else if constexpr (std::is_same_v<M, float>) {
    text = FormatXmlFloat(value);
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (!IsValidXmlText(value)) return false;
    text = value;
  } else if constexpr (std::is_same_v<M, DateTime>) {
    auto formatted = value.ToXmlText();
    if (!formatted) return false;
    text = std::move(*formatted);
  } else if constexpr (std::is_enum_v<M>) {
    const auto name = EnumMemberName(value);  // found by argument-dependent lookup
    if (!name) return false;
    text = std::string(*name);
  } else {
    static_assert(sizeof(M) == 0, "no XML text form for this member type");
  }
  return true;
}

template <class M>
bool ScalarFromText(std::string_view text, M& value) {
  if constexpr (std::is_same_v<M, bool>) {
    return ParseXmlBool(text, value);
  } else if constexpr (std::is_same_v<M, std::int32_t>) {
    return ParseXmlInt32(text, value);
  } else if constexpr (std::is_same_v<M, std::int64_t>) {
    return ParseXmlInt64(text, value);
  } else if constexpr (std::is_same_v<M, float>) {
    return ParseXmlFloat(text, value);
  } else if constexpr (std::is_same_v<M, std::string>) {
    value = std::string(text);
    return true;
  } else if constexpr (std::is_same_v<M, DateTime>) {
    auto parsed = DateTime::FromXmlText(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
  } else if constexpr (std::is_enum_v<M>) {
    return ParseEnumMember(TrimXmlSpace(text), value);
  } else {
    static_assert(sizeof(M) == 0, "no XML text form for this member type");
  }
}

template <class M>
bool WriteValue(XmlTextWriter& writer, const char* name, const M& value, std::string& error);
template <class M>
bool ReadValue(const pugi::xml_node& node, M& value, std::string& error);

template <XmlRecord R>
bool WriteRecord(XmlTextWriter& writer, const char* name, const R& record, std::string& error);

// One member's elements: scalars and records once, lists once per item, nothing for an absent
// value or an empty list.
template <class M>
bool WriteValue(XmlTextWriter& writer, const char* name, const M& value, std::string& error) {
  if constexpr (XmlRecord<M>) {
    return WriteRecord(writer, name, value, error);
  } else if constexpr (IsOptional<M>::value) {
    return !value || WriteValue(writer, name, *value, error);
  } else if constexpr (IsListOfLists<M>::value) {
    using Item = typename M::value_type::value_type;
    static_assert(XmlRecord<Item>, "inner list items need an element name");
    for (const auto& inner : value) {
      writer.Open(name);
      for (const auto& item : inner) {
        if (!WriteValue(writer, Item::XmlName, item, error)) return false;
      }
      writer.Close();
    }
    return true;
  } else if constexpr (IsVector<M>::value || IsArray<M>::value) {
    for (const auto& item : value) {
      if (!WriteValue(writer, name, item, error)) return false;
    }
    return true;
  } else {
    std::string text;
    if (!ScalarToText(value, text)) return Fail(error, "cannot write the value of", name);
    writer.TextElement(name, text);
    return true;
  }
}

// Reads one element into a single value (a scalar or a record).
template <class M>
bool ReadValue(const pugi::xml_node& node, M& value, std::string& error) {
  if constexpr (XmlRecord<M>) {
    return M::XmlFields().Read(value, node, error);
  } else {
    const std::string text = ElementText(node);
    if (!ScalarFromText(text, value))
      return Fail(error, "cannot read the value of", node.name(), text);
    return true;
  }
}

// Reads all elements of one member, in document order. A repeated scalar keeps its first value.
template <class M>
bool ReadElements(const std::vector<pugi::xml_node>& nodes, M& value, std::string& error) {
  if constexpr (IsOptional<M>::value) {
    typename M::value_type inner{};
    if (!ReadElements(nodes, inner, error)) return false;
    value = std::move(inner);
    return true;
  } else if constexpr (IsListOfLists<M>::value) {
    using Item = typename M::value_type::value_type;
    for (const auto& node : nodes) {
      typename M::value_type inner;
      for (pugi::xml_node child : node.children(Item::XmlName)) {
        Item item{};
        if (!ReadValue(child, item, error)) return false;
        inner.push_back(std::move(item));
      }
      value.push_back(std::move(inner));
    }
    return true;
  } else if constexpr (IsVector<M>::value) {
    for (const auto& node : nodes) {
      typename M::value_type item{};
      if (!ReadValue(node, item, error)) return false;
      value.push_back(std::move(item));
    }
    return true;
  } else if constexpr (IsArray<M>::value) {
    // A fixed array fills its slots in order; further elements have no slot and are ignored.
    for (std::size_t i = 0; i < nodes.size() && i < value.size(); ++i) {
      if (!ReadValue(nodes[i], value[i], error)) return false;
    }
    return true;
  } else {
    return ReadValue(nodes.front(), value, error);
  }
}

}  // namespace xmlfield

template <class T>
class XmlFieldTable {
 public:
  // A member stored as child element(s) named `name`.
  template <class M>
  XmlFieldTable& Element(const char* name, M T::*member) {
    Field field;
    field.name = name;
    field.write = [name, member](const T& o, XmlTextWriter& w, std::string& error) {
      return xmlfield::WriteValue(w, name, o.*member, error);
    };
    field.read = [member](T& o, const std::vector<pugi::xml_node>& nodes, std::string& error) {
      return xmlfield::ReadElements(nodes, o.*member, error);
    };
    fields_.push_back(std::move(field));
    return *this;
  }

  // A scalar member stored as an attribute of the record's own element.
  template <class M>
  XmlFieldTable& Attribute(const char* name, M T::*member) {
    Field field;
    field.name = name;
    field.attribute = true;
    field.attributeText = [member](const T& o, std::string& text) {
      return xmlfield::ScalarToText(o.*member, text);
    };
    field.readAttribute = [member](T& o, std::string_view text) {
      return xmlfield::ScalarFromText(text, o.*member);
    };
    fields_.push_back(std::move(field));
    return *this;
  }

  // The record's attributes, in declaration order.
  bool AttributeTexts(const T& o, XmlTextWriter::Attributes& out, std::string& error) const {
    for (const auto& field : fields_) {
      if (!field.attribute) continue;
      std::string text;
      if (!field.attributeText(o, text))
        return xmlfield::Fail(error, "cannot write the value of", field.name);
      out.emplace_back(field.name, std::move(text));
    }
    return true;
  }

  // The record's child elements, in declaration order.
  bool WriteElements(const T& o, XmlTextWriter& writer, std::string& error) const {
    for (const auto& field : fields_) {
      if (!field.attribute && !field.write(o, writer, error)) return false;
    }
    return true;
  }

  // Fills the members found on `node`; unknown children are ignored, missing ones left alone.
  bool Read(T& o, const pugi::xml_node& node, std::string& error) const {
    std::vector<std::vector<pugi::xml_node>> found(fields_.size());
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!fields_[i].attribute && fields_[i].name == child.name()) {
          found[i].push_back(child);
          break;
        }
      }
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const Field& field = fields_[i];
      if (field.attribute) {
        const pugi::xml_attribute attribute = node.attribute(field.name.c_str());
        if (attribute && !field.readAttribute(o, attribute.value())) {
          return xmlfield::Fail(error, "cannot read the value of", field.name, attribute.value());
        }
      } else if (!found[i].empty() && !field.read(o, found[i], error)) {
        return false;
      }
    }
    return true;
  }

 private:
  struct Field {
    std::string name;
    bool attribute = false;
    std::function<bool(const T&, XmlTextWriter&, std::string&)> write;
    std::function<bool(T&, const std::vector<pugi::xml_node>&, std::string&)> read;
    std::function<bool(const T&, std::string&)> attributeText;
    std::function<bool(T&, std::string_view)> readAttribute;
  };

  std::vector<Field> fields_;
};

namespace xmlfield {

template <XmlRecord R>
bool WriteRecord(XmlTextWriter& writer, const char* name, const R& record, std::string& error) {
  XmlTextWriter::Attributes attributes;
  if (!R::XmlFields().AttributeTexts(record, attributes, error)) return false;
  writer.Open(name, attributes);
  if (!R::XmlFields().WriteElements(record, writer, error)) return false;
  writer.Close();
  return true;
}

}  // namespace xmlfield
}  // namespace tessaly
