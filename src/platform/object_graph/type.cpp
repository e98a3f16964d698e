/*
 * Carries out what types have in common and how a class is saved by its members. Entry i of
 * `accesses` finds and clears the member that entry i of `members` describes, so Add and Inherit
 * change both lists alike, and reading and writing walk them together.
 */
#include "platform/object_graph/type.h"

#include "platform/object_graph/reader.h"
#include "platform/object_graph/type_name.h"
#include "platform/object_graph/writer.h"

namespace platform::object_graph {

// The plain name is taken from the member, since the parameter has been moved from by then; `name`
// must stay declared before `plainName`.
Type::Type(TypeKind kind, std::string name, std::string library, Primitive primitive)
    : kind(kind),
      name(std::move(name)),
      library(std::move(library)),
      primitive(primitive),
      plainName(PlainTypeName(this->name, {}, [](auto...) { return true; })) {}

void Type::WriteRecord(Writer&, const void*, std::int32_t) const {
  throw std::logic_error(name + " has no record of its own");
}

std::string Type::ArgumentName() const {
  return '[' + name + ", " + (library.empty() ? std::string(CoreLibrary) : library) + ']';
}

void ClassType::Write(Writer& writer, const void* value) const { writer.Refer(*this, value); }

void ClassType::WriteRecord(Writer& writer, const void* value, std::int32_t id) const {
  writer.BeginObject(*this, id);
  for (std::size_t i = 0; i < members.size(); ++i) {
    writer.WriteMember(*members[i].type, accesses[i].locate(const_cast<void*>(value)));
  }
}

void ClassType::Read(Reader& reader, const Value& stored, void* value) const {
  const Node& object = reader.Object(stored, *this);
  for (std::size_t i = 0; i < members.size(); ++i) {
    void* member = accesses[i].locate(value);
    // Comes first because ReadMember leaves the member alone when the stream has null.
    accesses[i].zero(member);
    reader.ReadMember(*members[i].type, object.Find(members[i].name), member);
  }
}

void ClassType::Add(Member member, Access access) {
  // With an inherited c, adding a and then b gives a, c and then a, b, c.
  members.insert(members.begin() + ownMembers, std::move(member));
  accesses.insert(accesses.begin() + ownMembers, std::move(access));
  ++ownMembers;
}

void ClassType::Inherit(const ClassType& baseClass, void* (*cast)(void*)) {
  base = &baseClass;
  toBase = cast;
  // Copied now, so members added to the base class later do not arrive here.
  members.insert(members.end(), baseClass.members.begin(), baseClass.members.end());
  for (const Access& access : baseClass.accesses) {
    accesses.push_back({[locate = access.locate, cast](void* object) { return locate(cast(object)); }, access.zero});
  }
}

void* ClassType::CastTo(const ClassType& wanted, void* object) const {
  if (this == &wanted) return object;
  // Climbs one base at a time, moving the pointer to that base's part at each step.
  return base ? base->CastTo(wanted, toBase(object)) : nullptr;
}

}  // namespace platform::object_graph
