/*
 * Turns authored data into a subtree of objects. Fill resolves a node's bases, sets its
 * properties, adds its components and recurses into its children, while the component fields queue
 * up in unread. Build reads that queue only once the whole tree stands, then has the queued
 * components check their content. It does not call Introduce, so waking the result is left to the
 * caller.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/content.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Deeper nesting or a longer line of bases can only be a template that contains itself.
constexpr int MaxDepth = 48;

bool IsRemoval(const Data& data) { return data.IsScalar() && data.Text() == "remove"; }

Data Without(const Data& map, std::string_view key) {
  std::vector<Data::Member> members(map.Members().begin(), map.Members().end());
  std::erase_if(members, [key](const Data::Member& member) { return member.key == key; });
  return Data::Map(std::move(members), map.Origin());
}

/// Maps merge key by key, new keys going last; anything else is replaced.
Data Merge(const Data& base, const Data& changes) {
  // Base {a: 1, b: {x: 1, y: 2}} with changes {b: {y: 3}, c: 4} gives {a: 1, b: {x: 1, y: 3}, c:
  // 4}. A removal is a scalar, so it replaces an inherited map whole, and Fill then skips that
  // key.
  if (!base.IsMap() || !changes.IsMap()) return changes;
  std::vector<Data::Member> members(base.Members().begin(), base.Members().end());
  for (const auto& [key, value] : changes.Members()) {
    const auto inherited = std::ranges::find(members, key, &Data::Member::key);
    if (inherited == members.end()) {
      members.push_back({key, value});
    } else {
      inherited->value = Merge(inherited->value, value);
    }
  }
  return Data::Map(std::move(members), changes.Origin());
}

Data WithBases(const Data& data, int depth) {
  if (depth > MaxDepth) data.Fail("the template contains or extends itself");
  const Data baseName = data["extends"];
  if (!baseName) return data;
  const Data base = Content::Entries("templates").Find(baseName.Text());
  if (!base) baseName.Fail("there is no template '" + baseName.Text() + "'");
  // The base is resolved first and the nearer template laid over it, so the nearer one wins. A
  // child's own 'extends' stays in the merged data until Fill reaches that child.
  return Merge(WithBases(base, depth + 1), Without(data, "extends"));
}

}  // namespace

Object& ObjectBuilder::Build(const std::string& name, const Data& data, Object& parent) {
  Object& top = parent.AppendChild(name);
  try {
    ObjectBuilder builder;
    builder.Fill(top, data, 0);
    for (const auto& [component, fields] : builder.unread) Fields::Of(*component).Read(fields, component->host);
    for (const auto& [component, fields] : builder.unread) component->CheckContent();
  } catch (...) {
    // The pointer that Detach returns is dropped at once, which destroys the half-built tree and
    // takes it out of the parent.
    top.Detach();
    throw;
  }
  return top;
}

void ObjectBuilder::BuildScene(const Data& objects, Object& root) {
  Object& holder = Build("Scene", Data::Map({{"children", objects}}, objects.Origin()), root);
  // The holder only gives Build a single top object. Its children move to the root in order, after
  // those already there, and it dies at the end of the function with empty pointers left.
  const std::unique_ptr<Object> emptied = holder.Detach();
  for (auto& object : emptied->children) {
    object->parent = &root;
    root.children.push_back(std::move(object));
  }
}

void ObjectBuilder::Fill(Object& object, const Data& authored, int depth) {
  const Data data = WithBases(authored, depth);
  if (data.Has("rect") && data.Has("position")) data["position"].Fail("an object with a 'rect' is placed by its 'at'");
  for (const auto& [key, value] : data.Members()) {
    if (key == "children" || IsRemoval(value)) continue;
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
      AddComponent(object, key, value);
    } else {
      ReadProperty(object, key, value);
    }
  }
  // Children come after all the properties, so each starts out with this object's layer, wherever
  // 'layer' stands in the data.
  for (const Data children = data["children"]; const auto& [name, child] : children.Members()) {
    if (!IsRemoval(child)) Fill(object.AppendChild(name), child, depth + 1);
  }
}

void ObjectBuilder::ReadProperty(Object& object, const std::string& key, const Data& value) {
  if (key == "rect") {
    object.EnsureRect().Read(value);
  } else if (key == "position") {
    object.SetLocalPosition(Read<Vec2>(value));
  } else if (key == "rotation") {
    object.SetLocalRotation(value.Float());
  } else if (key == "scale") {
    object.SetLocalScale(Read<Vec2>(value));
  } else if (key == "active") {
    object.active = value.Bool();
  } else if (key == "layer") {
    object.layer = Read<Layer>(value);
  } else if (key == "tag") {
    object.tag = value.Text();
  } else {
    value.Fail("unknown property '" + key + "'");
  }
}

void ObjectBuilder::AddComponent(Object& object, const std::string& type, const Data& fields) {
  const ComponentFactory factory = FindComponentFactory(type);
  if (!factory) fields.Fail("unknown component '" + type + "'");
  Component& component = object.AppendComponent(factory);
  component.enabled = ReadOr(fields["enabled"], true);
  unread.emplace_back(&component, Without(fields, "enabled"));
}

}  // namespace engine
