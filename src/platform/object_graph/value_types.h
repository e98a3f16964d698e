/*
 * Describes how single values pass between memory and a stream: numbers, dates, texts, enums,
 * optionals and shared pointers. Each type casts an untyped address to its own C++ type, so it
 * must be paired with a place of exactly that type. Writing goes through the Writer, which may put
 * a value in place or queue it for later; reading turns a stored Value back with the Reader's
 * help. Types that wrap others keep references to them, so the inner types must live longer.
 */
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/date_time.h"
#include "platform/object_graph/reader.h"
#include "platform/object_graph/writer.h"

// The types of single values.

namespace platform::object_graph {

/// `T` is a bool, a number or a date.
template <class T>
class PrimitiveType : public Type {
 public:
  // `T` and `primitive` must agree in width, since Write puts the bytes of `T` while the stream
  // declares `primitive`.
  PrimitiveType(Primitive primitive, const std::string& name)
      : Type(TypeKind::Primitive, "System." + name, {}, primitive) {}

  void Write(Writer& writer, const void* value) const override {
    const T& typed = *static_cast<const T*>(value);
    if constexpr (std::same_as<T, engine::DateTime>) {
      // Kind and ticks share 64 bits: kind 1 with 5 ticks becomes 0x4000000000000005.
      writer.Put(static_cast<std::uint64_t>(typed.Kind()) << DateKindShift | typed.Ticks());
    } else {
      writer.Put(typed);
    }
  }

  void Read(Reader& reader, const Value& stored, void* value) const override {
    const std::uint64_t bits = reader.Bits(stored, primitive);
    T& typed = *static_cast<T*>(value);
    if constexpr (std::same_as<T, engine::DateTime>) {
      // The mask keeps the low 62 bits, so the kind cannot leak into the ticks and the result is
      // never negative.
      const std::int64_t ticks = bits & ((std::uint64_t{1} << DateKindShift) - 1);
      if (ticks > engine::DateTime::MaxTicks) throw DecodeError("a date is out of range");
      // The fourth kind is local too: the repeated hour when summer time ends.
      typed = T(ticks, std::min(static_cast<engine::DateKind>(bits >> DateKindShift), engine::DateKind::Local));
    } else if constexpr (std::same_as<T, bool>) {
      // Any bit set counts as true; copying a byte other than 0 or 1 into a bool would be
      // undefined.
      typed = bits != 0;
    } else {
      // Copies the first bytes of `bits`, which on a little-endian machine are the low ones, where
      // a narrow number or a float's pattern has to lie.
      std::memcpy(&typed, &bits, sizeof typed);
    }
  }
};

class TextType : public Type {
 public:
  TextType() : Type(TypeKind::String, "System.String") {}

  void Write(Writer& writer, const void* value) const override {
    writer.WriteString(*static_cast<const std::string*>(value));
  }
  // A stored null leaves the string as it was.
  void Read(Reader& reader, const Value& stored, void* value) const override {
    if (!stored.IsNull()) *static_cast<std::string*>(value) = reader.Text(stored);
  }
  // Lets Writer::WriteMember turn a text that was read as null, and is still empty, back into
  // null.
  bool IsEmpty(const void* value) const override { return static_cast<const std::string*>(value)->empty(); }
};

/// Keeps values that have no name.
template <class E>
class EnumType : public Type {
 public:
  // Write copies the enum's own bytes where an Int32 is declared; another width would displace all
  // that follows.
  static_assert(std::same_as<std::underlying_type_t<E>, std::int32_t>);

  EnumType(std::string name, std::string library, const Type& int32)
      : Type(TypeKind::Class, std::move(name), std::move(library)) {
    // In the stream an enum is an object with this one member. The address of `int32` is kept, so
    // that type must outlive this one.
    members = {{"value__", &int32}};
  }

  void Write(Writer& writer, const void* value) const override {
    writer.BeginValue(*this);
    writer.Put(*static_cast<const E*>(value));
  }
  void Read(Reader& reader, const Value& stored, void* value) const override {
    const Value& number = Reader::Required(reader.Object(stored, *this), members.front().name);
    *static_cast<E*>(value) = static_cast<E>(static_cast<std::int32_t>(reader.Bits(number, Primitive::Int32)));
  }
};

/// A text or a collection whose null means something.
template <class T>
class OptionalType : public Type {
 public:
  // Takes over the inner type's description, so that a declaration in the stream looks the same
  // with or without the optional.
  explicit OptionalType(const Type& inner)
      : Type(inner.kind, inner.name, inner.library, inner.primitive), inner(inner) {}

  void Write(Writer& writer, const void* value) const override {
    const auto& optional = *static_cast<const std::optional<T>*>(value);
    // An engaged but empty text is still written as a text; only a disengaged optional becomes
    // null.
    optional ? inner.Write(writer, &*optional) : writer.WriteNulls(1);
  }
  void Read(Reader& reader, const Value& stored, void* value) const override {
    if (!stored.IsNull()) inner.Read(reader, stored, &static_cast<std::optional<T>*>(value)->emplace());
  }

 private:
  const Type& inner;
};

/// A shared pointer to an object of a class, or of one derived from it.
template <class Pointer>
class PointerType : public Type {
 public:
  using Target = typename Pointer::element_type;
  using ClassLookup = std::function<const Type&(const std::type_info&)>;

  PointerType(const ClassType& declared, ClassLookup classOf)
      : Type(declared.kind, declared.name, declared.library), declared(declared), classOf(std::move(classOf)) {}

  void Write(Writer& writer, const void* value) const override {
    const Target* object = static_cast<const Pointer*>(value)->get();
    if (!object) return writer.WriteNulls(1);
    if constexpr (std::is_polymorphic_v<Target>) {
      // The queued address must be that of the whole object, as the class found by `classOf`
      // describes it from there. The cast to void gives that address, so pointers through
      // different bases also share one record.
      if (typeid(*object) != typeid(Target))
        return writer.ReferToShared(classOf(typeid(*object)), dynamic_cast<const void*>(object));
    }
    writer.ReferToShared(declared, object);
  }
  void Read(Reader& reader, const Value& stored, void* value) const override {
    if (!stored.IsNull())
      *static_cast<Pointer*>(value) = std::static_pointer_cast<Target>(reader.SharedObject(stored, declared));
  }

 private:
  const ClassType& declared;
  ClassLookup classOf;
};

}  // namespace platform::object_graph
