/*
 * Carries out the work on members named in a Bind: filling them from content, copying, redirecting
 * references, sending messages and finding writers for clips. Fields walks its list and hands each
 * member to the functions of its FieldKind. Those are built from templates in the header, which
 * call back into the detail functions here for numbers, colours, enumerations and object paths.
 * Bad content is reported through Fail on the piece of data concerned.
 */
#include "engine/scene/fields.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/stack_trace.h"

namespace engine {
namespace {

// Collects every match at any depth, so that the caller can tell a unique name from an ambiguous
// one.
void CollectNamed(const Object& object, std::string_view name, std::vector<Object*>& found) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (child.Name() == name) found.push_back(&child);
    CollectNamed(child, name, found);
  }
}

/// A child of that name, or else the only descendant.
Object& FindBelow(const Object& object, std::string_view name, const Data& path) {
  if (const Ref<Object> child = object.Find(name)) return *child;
  std::vector<Object*> found;
  CollectNamed(object, name, found);
  if (found.size() == 1) return *found.front();
  path.Fail((found.empty() ? "no object '" : "more than one '") + std::string(name) + "' below '" + object.Name() +
            "'");
}

}  // namespace

void Fields::Read(const Data& data, Object* host) const {
  // Names are checked before anything is read, so an unknown field fails with all members still
  // untouched.
  for (const auto& [name, value] : data.Members()) {
    if (std::ranges::find(list, name, &Field::name) == list.end()) value.Fail("unknown field '" + name + "'");
  }
  for (const Field& field : list) {
    if (field.required) {
      field.kind->read(field.member, data.Required(field.name), host);
    } else if (const Data value = data[field.name]) {
      field.kind->read(field.member, value, host);
    }
  }
}

void Fields::CopyFrom(const Fields& source, const Counterparts& counterparts) const {
  // Members are paired by position, not name, and copied through untyped pointers. Both lists must
  // come from the same Bind, naming the same members in the same order.
  for (std::size_t i = 0; i < list.size(); ++i) list[i].kind->copy(list[i].member, source.list.at(i).member);
  // Copied references still point into the source tree until this step, so it must follow the
  // copying.
  Redirect(counterparts);
}

void Fields::Redirect(const Counterparts& counterparts) const {
  for (const Field& field : list) field.kind->redirect(field.member, counterparts);
}

bool Fields::Send(std::string_view message, const std::string& text) const {
  const auto handler = std::ranges::find(messages, message, &Handler::name);
  if (handler == messages.end()) return false;
  Guarded([&] { handler->callback(text); });
  // True means that a handler was found, not that it succeeded.
  return true;
}

bool Fields::Hears(std::string_view message) const { return std::ranges::count(messages, message, &Handler::name) > 0; }

std::optional<Fields::Writer> Fields::FindWriter(std::string_view name) const {
  const auto field = std::ranges::find(list, name, &Field::name);
  // A null animate marks a type with no Animate overload, such as text; it is answered like an
  // unknown name.
  if (field == list.end() || !field->kind->animate) return std::nullopt;
  return Writer{field->member, field->kind->animate};
}

std::vector<Fields::Filling> Fields::Fillings() const {
  std::vector<Filling> fillings;
  for (const Field& field : list) field.kind->fillings(field.member, field.name, fillings);
  return fillings;
}

namespace detail {

void ReadNumbers(const Data& data, std::span<float> into) {
  // A single 0.5 read into a Vec4 sets all four numbers to 0.5; a list must match the count
  // exactly.
  if (data.IsScalar()) return void(std::ranges::fill(into, data.Float()));
  if (data.Items().size() != into.size()) data.Fail("expected " + std::to_string(into.size()) + " numbers");
  std::ranges::transform(data.Items(), into.begin(), &Data::Float);
}

Color ReadColor(const Data& data) {
  if (data.IsList()) {
    // A list goes through Vec4, so it needs all four channels: three numbers fail.
    const auto channels = Read<Vec4>(data);
    return {channels.x, channels.y, channels.z, channels.w};
  }
  if (const auto color = Color::Parse(data.Text())) return *color;
  data.Fail("'" + data.Text() + "' is not a colour");
}

std::int64_t ReadEnum(const Data& data, const EnumTable& table) {
  if (data.IsList()) {
    std::int64_t flags = 0;
    // Names in a list combine as flags: values 1 and 4 give 5, and an empty list gives 0.
    for (const Data& flag : data.Items()) flags |= ReadEnum(flag, table);
    return flags;
  }
  if (const auto value = table.Parse(data.Text())) return *value;
  std::string known;
  for (const auto& entry : table.Entries()) known += (known.empty() ? "" : ", ") + entry.name;
  data.Fail("'" + data.Text() + "' is none of " + known);
}

// Walks from the host one step at a time: "../panel/icon" goes to the parent, finds panel below
// it, then icon below panel. Empty text gives the host itself.
Object& ResolvePath(const Data& path, Object* host) {
  if (!host) path.Fail("only a template or a scene can refer to an object");
  Object* object = host;
  for (std::string_view rest = path.Text(); !rest.empty();) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // Drops the step and its slash. The last step has no slash, so the count is capped: "a/b"
    // loses two characters, then one.
    rest.remove_prefix(std::min(step.size() + 1, rest.size()));
    if (step == "..") {
      object = object->TryParent();
      if (!object) path.Fail("'" + path.Text() + "' leads out of the template");
    } else if (step != ".") {
      object = &FindBelow(*object, step, path);
    }
  }
  return *object;
}

void FailMissingComponent(const Data& where, const std::type_info& type) {
  where.Fail("'" + where.Text() + "' has no " + ClassName(type));
}

namespace {

/// A clip may give one number for all.
float Channel(std::span<const float> values, std::size_t index) { return values[std::min(index, values.size() - 1)]; }

}  // namespace

// All overloads need at least one value, as front and Channel's size() - 1 have no meaning for an
// empty span.
void Animate(float& member, std::span<const float> values) { member = values.front(); }
void Animate(int& member, std::span<const float> values) { member = RoundToInt(values.front()); }
// A clip's numbers may lie between the two states: 0.49 is false and 0.5 is true.
void Animate(bool& member, std::span<const float> values) { member = values.front() >= 0.5f; }
void Animate(Vec2& member, std::span<const float> values) { member = {Channel(values, 0), Channel(values, 1)}; }
void Animate(Vec4& member, std::span<const float> values) {
  member = {Channel(values, 0), Channel(values, 1), Channel(values, 2), Channel(values, 3)};
}
void Animate(Color& member, std::span<const float> values) {
  // The last number given stands in for those left out, alpha included: {1, 0.5} becomes (1, 0.5,
  // 0.5, 0.5).
  member = {Channel(values, 0), Channel(values, 1), Channel(values, 2), Channel(values, 3)};
}

}  // namespace detail
}  // namespace engine
