/*
 * Parses an SVG file into a tree of elements and writes such a tree back as XML text. `Load`
 * starts a `Reader`, which has libxml parse the bytes, turns the nodes into elements and starts a
 * further `Reader`, one level deeper, for an include. The attribute getters parse their text on
 * demand and fail at the element's own source. Attributes that begin with `data-` are for the
 * tool, so `WriteTo` leaves them out of the markup.
 */
#include "bake/art/element.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace bake {
namespace {

using engine::Data;

constexpr std::string_view IncludeNamespace = "http://www.w3.org/2001/XInclude";
constexpr int MaxIncludeDepth = 16;

std::string_view View(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

class Reader {
 public:
  Reader(const Path& file, const Sources& sources, int depth)
      : file(file), name(std::make_shared<const std::string>(sources.NameOf(file))), sources(sources), depth(depth) {}

  Element Read() {
    static std::once_flag initialized;
    std::call_once(initialized, xmlInitParser);

    const std::string bytes = ReadFile(file);
    // The handler notes the error and returns, as an exception must not pass through the C code of
    // the parser. It holds `this`, so it is taken away again right after the parse.
    xmlSetStructuredErrorFunc(this, [](void* self, auto* error) { static_cast<Reader*>(self)->OnError(*error); });
    // NOCDATA turns CDATA sections into plain text nodes, the one kind of text that `Convert`
    // keeps, and BIG_LINES allows line numbers above 65535.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (firstError) firstError.Fail(firstError.Text());
    if (!document) Data::Null({name, 1}).Fail("the file is empty");
    return Convert(*xmlDocGetRootElement(document.get()));
  }

 private:
  void OnError(const xmlError& error) {
    if (firstError || error.level < XML_ERR_ERROR) return;
    const std::string message = error.message;
    firstError = Data::Scalar(message.substr(0, message.find('\n')), {name, error.line});
  }

  Element Convert(const xmlNode& node) const {
    Element element{.name = std::string(View(node.name)), .source = {name, static_cast<int>(xmlGetLineNo(&node))}};
    // Names lose their prefix, which turns xlink:href into href.
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
      // The parser allocates this string, so it must be freed with `xmlFree`; it may be null for
      // an empty value, which `View` turns into empty text.
      const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlNodeListGetString(node.doc, attribute->children, 1),
                                                        xmlFree);
      // `emplace` keeps the first of two attributes that share a name once the prefix is gone,
      // such as href and xlink:href.
      element.attributes.emplace(View(attribute->name), View(value.get()));
    }
    if (node.ns && View(node.ns->href) == IncludeNamespace) return Include(element);
    for (const xmlNode* child = node.children; child; child = child->next) {
      if (child->type == XML_ELEMENT_NODE) {
        element.children.push_back(Convert(*child));
      } else if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
        element.children.push_back({.text = std::string(View(child->content)), .source = element.source});
      }
    }
    return element;
  }

  Element Include(const Element& include) const {
    const Path target = (file.parent_path() / include.Get("href")).lexically_normal();
    if (!std::filesystem::is_regular_file(target)) include.Fail("there is no file '" + include.Get("href") + "'");
    // The first file has depth 0, so a file that includes itself is read 17 times before this
    // fails.
    if (depth == MaxIncludeDepth) include.Fail("the includes form a circle");
    // The children keep the file they were read from in their source, which `Extractor::Resolve`
    // uses to prefer definitions of the main file.
    return {.name = "defs", .children = Reader(target, sources, depth + 1).Read().children, .source = include.source};
  }

  const Path& file;
  std::shared_ptr<const std::string> name;
  const Sources& sources;
  int depth;
  Data firstError;
};

void WriteEscaped(std::string_view text, std::string& markup) {
  for (const char c : text) {
    switch (c) {
      case '&': markup += "&amp;"; break;
      case '<': markup += "&lt;"; break;
      case '"': markup += "&quot;"; break;
      default: markup += c;
    }
  }
}

}  // namespace

Element Element::Load(const Path& file, const Sources& sources) { return Reader(file, sources, 0).Read(); }

std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

bool Element::Flag(std::string_view attribute) const { return Data::Scalar(Get(attribute, "false"), source).Bool(); }

std::vector<double> Element::Numbers(std::string_view attribute, std::size_t count) const {
  std::vector<double> numbers;
  for (const std::string& word : Words(Get(attribute))) numbers.push_back(Data::Scalar(word, source).Number());
  if (numbers.size() != count) Fail(fmt::format("'{}' needs {} number{}", attribute, count, count == 1 ? "" : "s"));
  return numbers;
}

// The fallback is tested too, so a fallback of 0 makes the attribute mandatory. The negated test
// also refuses NaN.
double Element::Positive(std::string_view attribute, double fallback) const {
  const double number = Has(attribute) ? Numbers(attribute, 1)[0] : fallback;
  if (!(number > 0)) Fail(fmt::format("'{}' needs a number above zero", attribute));
  return number;
}

void Element::AllowData(std::initializer_list<std::string_view> known) const {
  for (const auto& [attribute, value] : attributes) {
    if (attribute.starts_with("data-") && std::ranges::find(known, attribute) == known.end()) {
      Fail("unknown attribute '" + attribute + "'");
    }
  }
}

void Element::AllowDataBelow(std::initializer_list<std::string_view> known) const {
  for (const Element& child : children) {
    child.AllowData(known);
    child.AllowDataBelow(known);
  }
}

void Element::WriteTo(std::string& markup) const {
  if (name.empty()) return WriteEscaped(text, markup);
  markup.append("<").append(name);
  // The map is sorted by name, so the order of attributes in the file does not change the markup.
  for (const auto& [attribute, value] : attributes) {
    if (attribute.starts_with("data-")) continue;
    markup.append(" ").append(attribute).append("=\"");
    WriteEscaped(value, markup);
    markup += '"';
  }
  markup += '>';
  for (const Element& child : children) child.WriteTo(markup);
  markup.append("</").append(name).append(">");
}

std::vector<std::string> Words(std::string_view text) {
  constexpr std::string_view Separators = " ,\t\n";
  std::vector<std::string> words;
  for (std::size_t start = 0; (start = text.find_first_not_of(Separators, start)) != std::string_view::npos;) {
    // `start` moves on by the length of the word just added: in "a, b" it goes from 0 to 1, then
    // skips to 3 for "b". For the last word the count is huge, and `substr` cuts it to what is
    // left.
    start += words.emplace_back(text.substr(start, text.find_first_of(Separators, start) - start)).size();
  }
  return words;
}

}  // namespace bake
