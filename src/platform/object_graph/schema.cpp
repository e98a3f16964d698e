/*
 * Keeps the declared types and finds them by C++ type, for declaring and for whole streams, or by
 * plain name, for classes named in a stream. Adopt takes ownership of a type and indexes it with
 * its parts. DecodeRoot hands the schema to a Reader, which comes back here to resolve names and
 * find classes.
 */
#include "platform/object_graph/schema.h"

namespace platform::object_graph {

Schema::Schema(std::string library) : library(std::move(library)) {
  // Declared up front, because TypeOf cannot make these on demand.
  Declare<bool, PrimitiveType<bool>>(Primitive::Boolean, "Boolean");
  Declare<std::int8_t, PrimitiveType<std::int8_t>>(Primitive::SByte, "SByte");
  Declare<std::int32_t, PrimitiveType<std::int32_t>>(Primitive::Int32, "Int32");
  Declare<std::int64_t, PrimitiveType<std::int64_t>>(Primitive::Int64, "Int64");
  Declare<float, PrimitiveType<float>>(Primitive::Single, "Single");
  Declare<double, PrimitiveType<double>>(Primitive::Double, "Double");
  Declare<engine::DateTime, PrimitiveType<engine::DateTime>>(Primitive::DateTime, "DateTime");
  Declare<std::string, TextType>();
}

std::string Schema::Resolve(const Layout& layout) const {
  return PlainTypeName(layout.name, layout.library, [this](std::string_view name, std::string_view from) {
    // A name from another library must be a core type; one from ours must be indexed and have a
    // library, which core types lack.
    if (from != ShortLibraryName(library)) return IsCoreTypeName(name);
    const auto found = byName.find(name);
    return found != byName.end() && !found->second->library.empty();
  });
}

const ClassType* Schema::FindClass(std::string_view plainName) const {
  const auto found = byName.find(plainName);
  return found == byName.end() ? nullptr : dynamic_cast<const ClassType*>(found->second);
}

Primitive Schema::PrimitiveOfMember(const Layout& layout, std::string_view member) const {
  if (const auto found = byName.find(Resolve(layout)); found != byName.end()) {
    for (const auto& [name, type] : found->second->members) {
      // An array of primitives has a primitive too, that of its elements, but the parser must
      // expect a record for it, so the kind decides.
      if (name == member) return type->kind == TypeKind::Primitive ? type->primitive : Primitive::None;
    }
  }
  throw DecodeError("the type of the member " + std::string(member) + " is not known");
}

// The pointers in both indexes stay good because a growing vector moves only the owners, not the
// types.
void Schema::Adopt(std::unique_ptr<Type> type) { Index(*types.emplace_back(std::move(type))); }

// The first of a name stays: a pointer or an optional goes by the name of what it holds.
void Schema::Index(const Type& type) {
  byName.emplace(type.plainName, &type);
  for (const Type* part : type.parts) Index(*part);
}

const Type& Schema::Declared(const std::type_info& type) const {
  const auto found = byCppType.find(type);
  if (found == byCppType.end()) throw std::logic_error(std::string("the schema does not declare ") + type.name());
  return *found->second;
}

const ClassType& Schema::DeclaredClass(const std::type_info& type) const {
  // Throws std::bad_cast for a declared type that is not a class.
  return dynamic_cast<const ClassType&>(Declared(type));
}

std::shared_ptr<void> Schema::DecodeRoot(const std::type_info& type, ByteView bytes, NullPlaces* nulls) const {
  Reader reader(*this, bytes, nulls);
  return reader.SharedObject(reader.Root(), DeclaredClass(type));
}

}  // namespace platform::object_graph
