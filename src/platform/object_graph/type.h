#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/object_graph/graph.h"

namespace platform::object_graph {

class Reader;
class Writer;

/// How the values of one C++ type are written and read. `value` always points at such a value.
class Type {
 public:
  struct Member {
    std::string name;
    const Type* type = nullptr;
  };

  Type(TypeKind kind, std::string name, std::string library = {}, Primitive primitive = Primitive::None);
  virtual ~Type() = default;

  /// Writes what stands in a member's or an element's place.
  virtual void Write(Writer& writer, const void* value) const = 0;
  /// Writes the record that such a place referred to.
  virtual void WriteRecord(Writer& writer, const void* value, std::int32_t id) const;
  virtual void Read(Reader& reader, const Value& stored, void* value) const = 0;
  /// An empty text or collection, which a stream may hold as null.
  virtual bool IsEmpty(const void* /*value*/) const { return false; }

  /// With its library, as the argument of a generic class.
  std::string ArgumentName() const;

  const TypeKind kind;
  const std::string name;
  /// Empty for the core library.
  const std::string library;
  /// Also that of the elements of an array of primitives.
  const Primitive primitive;
  /// The name by which a stream's classes are matched.
  const std::string plainName;
  /// Those of its class record, in order.
  std::vector<Member> members;
  /// The classes that it brings with it, such as a dictionary's pairs.
  std::vector<const Type*> parts;
};

/// A class that is saved member by member, and held by shared pointers.
class ClassType : public Type {
 public:
  struct Access {
    std::function<void*(void* object)> locate;
    void (*zero)(void* member);
  };

  ClassType(std::string name, std::string library) : Type(TypeKind::Class, std::move(name), std::move(library)) {}

  void Write(Writer& writer, const void* value) const override;
  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override;
  /// A member that the stream lacks becomes zero, whatever the constructor made it; one that the class lacks is
  /// skipped.
  void Read(Reader& reader, const Value& stored, void* value) const override;

  /// Adds a member behind the class's own and before the inherited ones.
  void Add(Member member, Access access);
  void Inherit(const ClassType& baseClass, void* (*cast)(void*));
  /// The part of `object` that is a `wanted`; null when there is none.
  void* CastTo(const ClassType& wanted, void* object) const;

  std::shared_ptr<void> (*create)() = nullptr;

 private:
  std::vector<Access> accesses;
  std::size_t ownMembers = 0;
  const ClassType* base = nullptr;
  void* (*toBase)(void*) = nullptr;
};

/// The addresses of the texts and collections that were null in a stream.
using NullPlaces = std::unordered_set<const void*>;

}  // namespace platform::object_graph
