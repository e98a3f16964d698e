#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/saved_collections.h"
#include "platform/object_graph/collection_types.h"
#include "platform/object_graph/value_types.h"

namespace platform::object_graph {

template <class T>
class MemberTable;

/// The classes of one library, each with one table of members that drives both writing and reading them as MS-NRBF.
///
///     schema.Class<Card>("Game.Card").Property("Level", &Card::level).Field("tags", &Card::tags);
///
/// A member can be a bool, number, date, text or declared enumeration; a shared pointer to a declared class; a vector
/// (a list), a deque of pointers (a queue) or an ordered map of those; or an optional text or collection. Declare a
/// class before its users. A stream can make objects of these classes only.
class Schema {
 public:
  /// The library's full name. Reading ignores what follows its first comma.
  explicit Schema(std::string library);
  Schema(const Schema&) = delete;

  // Declaring
  template <class T, class Base = void>
  MemberTable<T> Class(std::string name);
  template <class E>
  void Enum(std::string name) {
    Declare<E, EnumType<E>>(std::move(name), library, TypeOf<std::int32_t>());
  }
  /// A dictionary class with a name of its own.
  template <class Map>
  void Dictionary(const std::string& name) {
    Declare<Map, DictionaryType<Map>>(TypeOf<typename Map::key_type>(), TypeOf<typename Map::mapped_type>(),
                                      TypeOf<std::int32_t>(), name, library);
  }

  // Whole streams; reading throws `DecodeError`
  template <class T>
  Bytes Encode(const T& root) const {
    return Writer().WriteStream(Declared(typeid(T)), &root);
  }
  template <class T>
  std::shared_ptr<T> Decode(ByteView bytes) const {
    return std::static_pointer_cast<T>(DecodeRoot(typeid(T), bytes, nullptr));
  }
  /// Decodes and encodes again. Null texts and collections, which `Decode` makes empty, stay null.
  template <class T>
  Bytes Recode(ByteView bytes) const {
    NullPlaces nulls;
    const auto root = DecodeRoot(typeid(T), bytes, &nulls);
    return Writer(&nulls).WriteStream(Declared(typeid(T)), root.get());
  }

  // For the reader
  /// The plain name of a stream's class; throws unless it and its arguments are ours or the core library's.
  std::string Resolve(const Layout& layout) const;
  const ClassType* FindClass(std::string_view plainName) const;
  Primitive PrimitiveOfMember(const Layout& layout, std::string_view member) const;

 private:
  template <class>
  friend class MemberTable;

  template <class T>
  const Type& TypeOf();
  template <class Kind, class... Args>
  Kind& Keep(Args&&... args) {
    auto type = std::make_unique<Kind>(std::forward<Args>(args)...);
    Kind& kept = *type;
    Adopt(std::move(type));
    return kept;
  }
  template <class T, class Kind, class... Args>
  Kind& Declare(Args&&... args) {
    Kind& type = Keep<Kind>(std::forward<Args>(args)...);
    byCppType[typeid(T)] = &type;
    return type;
  }
  void Adopt(std::unique_ptr<Type> type);
  void Index(const Type& type);
  const Type& Declared(const std::type_info& type) const;
  const ClassType& DeclaredClass(const std::type_info& type) const;
  std::shared_ptr<void> DecodeRoot(const std::type_info& type, ByteView bytes, NullPlaces* nulls) const;

  const std::string library;
  std::vector<std::unique_ptr<Type>> types;
  std::unordered_map<std::type_index, const Type*> byCppType;
  std::map<std::string, const Type*, std::less<>> byName;
};

/// Lists a class's saved members, in the order of the file. Those of its base class follow them.
template <class T>
class MemberTable {
 public:
  MemberTable(Schema& schema, ClassType& type) : schema(schema), type(type) {}

  template <class M, class Holder>
  MemberTable& Field(std::string name, M Holder::* member) {
    return Add(std::move(name), member, schema.TypeOf<M>());
  }
  /// Stored under the name of a property's hidden field.
  template <class M, class Holder>
  MemberTable& Property(const std::string& name, M Holder::* member) {
    return Field(StorageName(name), member);
  }

  // For a vector that is stored as an array instead of a list
  template <class E>
  MemberTable& ArrayField(std::string name, std::vector<E> T::* member) {
    return Add(std::move(name), member, schema.Keep<ArrayType<std::vector<E>>>(schema.TypeOf<E>()));
  }
  template <class E>
  MemberTable& ArrayProperty(const std::string& name, std::vector<E> T::* member) {
    return ArrayField(StorageName(name), member);
  }

 private:
  static std::string StorageName(const std::string& property) { return '<' + property + ">k__BackingField"; }

  template <class M, class Holder>
  MemberTable& Add(std::string name, M Holder::* member, const Type& memberType) {
    type.Add({std::move(name), &memberType},
             {[member](void* object) -> void* { return &(static_cast<T*>(object)->*member); },
              [](void* value) { *static_cast<M*>(value) = M(); }});
    return *this;
  }

  Schema& schema;
  ClassType& type;
};

template <class T, class Base>
MemberTable<T> Schema::Class(std::string name) {
  ClassType& type = Declare<T, ClassType>(std::move(name), library);
  type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  if constexpr (!std::is_void_v<Base>) {
    type.Inherit(DeclaredClass(typeid(Base)),
                 [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
  }
  return {*this, type};
}

template <class T>
const Type& Schema::TypeOf() {
  if (byCppType.contains(typeid(T))) return Declared(typeid(T));
  if constexpr (requires { typename T::element_type; }) {
    return Declare<T, PointerType<T>>(DeclaredClass(typeid(typename T::element_type)),
                                      std::bind_front(&Schema::Declared, this));
  } else if constexpr (requires { typename T::mapped_type; }) {
    return Declare<T, DictionaryType<T>>(TypeOf<typename T::key_type>(), TypeOf<typename T::mapped_type>(),
                                         TypeOf<std::int32_t>());
  } else if constexpr (requires { typename T::value_type; } && !std::same_as<T, std::string>) {
    using Element = typename T::value_type;
    if constexpr (std::same_as<T, std::optional<Element>>) {
      return Declare<T, OptionalType<Element>>(TypeOf<Element>());
    } else if constexpr (std::same_as<T, std::deque<Element>> || std::same_as<T, engine::Queue<Element>>) {
      return Declare<T, QueueType<T>>(TypeOf<Element>(), TypeOf<std::int32_t>());
    } else {
      return Declare<T, ListType<T>>(TypeOf<Element>(), TypeOf<std::int32_t>());
    }
  } else {
    return Declared(typeid(T));
  }
}

}  // namespace platform::object_graph
