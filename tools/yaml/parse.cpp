/*
 * Builds a Data tree from the events that yaml-cpp's parser sends while it reads a text.
 * TreeBuilder keeps the unfinished lists and maps on a stack; a finished node goes through Add,
 * which places it in the innermost one or, when none is open, makes it the root. Errors of the
 * parser are turned into failures that carry the file and line, like the builder's own.
 */
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <yaml-cpp/anchor.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "yaml/yaml.h"

namespace yaml {
namespace {

using engine::Data;

class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::string fileName)
      : file(std::make_shared<const std::string>(std::move(fileName))), root(Data::Null({file, 1})) {}

  const Data& Root() const { return root; }
  [[noreturn]] void Fail(const YAML::Mark& mark, std::string_view reason) const { Data::Null(At(mark)).Fail(reason); }

 private:
  // One list or map still being read. A list fills 'items'; a map fills 'members' and uses 'keys'
  // to catch repeats.
  struct Collection {
    bool isMap;
    Data::Source source;
    YAML::anchor_t anchor;
    std::vector<Data> items;
    std::vector<Data::Member> members;
    std::set<std::string> keys;
    /// The key whose value comes next.
    Data key;
  };

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(started, true)) Fail(mark, "a file holds one document");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Data::Null(AtKeyOr(mark)), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor on a list or map is recorded only when Close adds it, so in '&a [*a]' the alias
    // finds nothing yet.
    if (!anchors.contains(anchor)) Fail(mark, "an alias cannot stand inside its own anchor");
    Add(anchors[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Add(Data::Scalar(text, At(mark)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({false, AtKeyOr(mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({true, AtKeyOr(mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  // yaml-cpp counts lines from 0.
  Data::Source At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

  /// A block or an empty value starts below its key, but a reader looks for it at the key.
  Data::Source AtKeyOr(const YAML::Mark& mark) const {
    return !open.empty() && open.back().key ? open.back().key.Origin() : At(mark);
  }

  void Close() {
    // Taken off the stack before Add runs, which would otherwise put the collection into itself.
    Collection done = std::move(open.back());
    open.pop_back();
    Add(done.isMap ? Data::Map(std::move(done.members), done.source) : Data::List(std::move(done.items), done.source),
        done.anchor);
  }

  void Add(const Data& node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    if (open.empty()) {
      root = node;
      return;
    }
    Collection& parent = open.back();
    if (!parent.isMap) {
      parent.items.push_back(node);
    } else if (parent.key) {
      // Emptying the key makes the next node a key again: in 'a: 1', 'a' is stored as the key and
      // '1' then completes the member.
      parent.members.push_back({std::exchange(parent.key, {}).Text(), node});
    } else {
      if (!node.IsScalar()) node.Fail("a key must be a text");
      // Checked when the key arrives, so a repeated key fails before its value is read.
      if (!parent.keys.insert(node.Text()).second) node.Fail("duplicate key '" + node.Text() + "'");
      parent.key = node;
    }
  }

  std::shared_ptr<const std::string> file;
  Data root;
  bool started = false;
  std::vector<Collection> open;
  std::map<YAML::anchor_t, Data> anchors;
};

}  // namespace

Data Parse(std::string_view text, std::string fileName) {
  TreeBuilder builder(std::move(fileName));
  std::istringstream stream{std::string(text)};
  try {
    YAML::Parser parser(stream);
    while (parser.HandleNextDocument(builder)) continue;
  } catch (const YAML::Exception& error) {
    builder.Fail(error.mark, error.msg);
  }
  return builder.Root();
}

}  // namespace yaml
