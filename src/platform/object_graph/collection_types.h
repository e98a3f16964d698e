#pragma once

#include <algorithm>
#include <string>

#include "platform/object_graph/reader.h"
#include "platform/object_graph/type_name.h"
#include "platform/object_graph/writer.h"

// Collections, in the saved forms of the core library's own. One that is null in a stream is read as empty.

namespace platform::object_graph {

/// "System.Collections.Generic.List`1[[...]]".
inline std::string GenericName(std::string_view stem, std::initializer_list<const Type*> arguments) {
  std::string list;
  for (const Type* argument : arguments) list += (list.empty() ? "" : ",") + argument->ArgumentName();
  return std::string(CollectionsNamespace) + std::string(stem) + '`' + std::to_string(arguments.size()) + '[' + list +
         ']';
}

template <class Container>
class CollectionType : public Type {
 public:
  using Type::Type;

  void Write(Writer& writer, const void* value) const override { writer.Refer(*this, value); }
  void Read(Reader& reader, const Value& stored, void* value) const override {
    if (!stored.IsNull()) Fill(reader, stored, *static_cast<Container*>(value));
  }
  bool IsEmpty(const void* value) const override { return Of(value).empty(); }

 protected:
  /// The count of changes, which only an iterator cares about.
  static constexpr std::int32_t Unchanged = 0;

  virtual void Fill(Reader& reader, const Value& stored, Container& container) const = 0;

  static const Container& Of(const void* value) { return *static_cast<const Container*>(value); }
  static std::int32_t SizeOf(const void* value) { return static_cast<std::int32_t>(Of(value).size()); }
  static std::size_t Index(Reader& reader, const Node& object, std::string_view member, std::size_t max) {
    const std::uint64_t index = reader.Bits(Reader::Required(object, member), Primitive::Int32);
    if (index > max) throw DecodeError(std::string(member) + " lies outside its array");
    return index;
  }
};

template <class Container>
class ArrayType : public CollectionType<Container> {
 public:
  /// Elements that are objects can be padded with nulls up to `minLength`.
  explicit ArrayType(const Type& element, std::size_t minLength = 0)
      : CollectionType<Container>(KindFor(element), element.name + "[]", element.library, element.primitive),
        element(element),
        minLength(minLength) {}

  std::size_t LengthOf(const void* value) const { return std::max(this->Of(value).size(), minLength); }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    writer.BeginArray(element, LengthOf(value), id);
    for (const auto& item : this->Of(value)) element.Write(writer, &item);
    writer.WriteNulls(LengthOf(value) - this->Of(value).size());
  }

  const Type& element;

 private:
  static TypeKind KindFor(const Type& element) {
    if (element.kind == TypeKind::Primitive) return TypeKind::PrimitiveArray;
    if (element.kind == TypeKind::String) return TypeKind::StringArray;
    return element.library.empty() ? TypeKind::SystemClass : TypeKind::Class;
  }

  void Fill(Reader& reader, const Value& stored, Container& container) const override {
    for (const Value& item : reader.Elements(stored)) element.Read(reader, item, &container.emplace_back());
  }

  std::size_t minLength;
};

template <class Container>
class ListType : public CollectionType<Container> {
 public:
  ListType(const Type& element, const Type& int32)
      : CollectionType<Container>(TypeKind::SystemClass, GenericName("List", {&element})), items(element) {
    this->members = {{"_items", &items}, {"_size", &int32}, {"_version", &int32}};
  }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    writer.BeginObject(*this, id);
    items.Write(writer, value);
    writer.Put(this->SizeOf(value));
    writer.Put(this->Unchanged);
  }

 private:
  void Fill(Reader& reader, const Value& stored, Container& container) const override {
    const Node& list = reader.Object(stored, *this);
    const auto slots = reader.Elements(Reader::Required(list, "_items"));
    for (const Value& item : slots.first(this->Index(reader, list, "_size", slots.size()))) {
      items.element.Read(reader, item, &container.emplace_back());
    }
  }

  ArrayType<Container> items;
};

/// Of objects, in a ring.
template <class Container>
class QueueType : public CollectionType<Container> {
 public:
  QueueType(const Type& element, const Type& int32)
      : CollectionType<Container>(TypeKind::SystemClass, GenericName("Queue", {&element})), ring(element, MinCapacity) {
    this->members = {{"_array", &ring}, {"_head", &int32}, {"_tail", &int32}, {"_size", &int32}, {"_version", &int32}};
  }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    constexpr std::int32_t Head = 0;
    writer.BeginObject(*this, id);
    ring.Write(writer, value);
    writer.Put(Head);
    writer.Put(static_cast<std::int32_t>(this->SizeOf(value) % ring.LengthOf(value)));
    writer.Put(this->SizeOf(value));
    writer.Put(this->Unchanged);
  }

 private:
  static constexpr std::size_t MinCapacity = 20;

  void Fill(Reader& reader, const Value& stored, Container& container) const override {
    const Node& queue = reader.Object(stored, *this);
    const auto slots = reader.Elements(Reader::Required(queue, "_array"));
    const std::size_t head = this->Index(reader, queue, "_head", slots.size());
    const std::size_t size = this->Index(reader, queue, "_size", slots.size());
    for (std::size_t i = 0; i < size; ++i)
      ring.element.Read(reader, slots[(head + i) % slots.size()], &container.emplace_back());
  }

  ArrayType<Container> ring;
};

/// One entry of a dictionary.
template <class Pair>
class PairType : public Type {
 public:
  PairType(const Type& key, const Type& mapped)
      : Type(TypeKind::SystemClass, GenericName("KeyValuePair", {&key, &mapped})), key(key), mapped(mapped) {
    members = {{"key", &key}, {"value", &mapped}};
  }

  void Write(Writer& writer, const void* value) const override {
    writer.BeginValue(*this);
    key.Write(writer, &static_cast<const Pair*>(value)->first);
    mapped.Write(writer, &static_cast<const Pair*>(value)->second);
  }
  void Read(Reader& reader, const Value& stored, void* value) const override {
    const Node& pair = reader.Object(stored, *this);
    key.Read(reader, Reader::Required(pair, "key"), &static_cast<Pair*>(value)->first);
    mapped.Read(reader, Reader::Required(pair, "value"), &static_cast<Pair*>(value)->second);
  }

 private:
  const Type& key;
  const Type& mapped;
};

/// A dictionary's comparer, which has no members and is never read.
class ComparerType : public Type {
 public:
  explicit ComparerType(const Type& key)
      : Type(TypeKind::SystemClass, GenericName("GenericEqualityComparer", {&key})) {}

  void Write(Writer& writer, const void*) const override { writer.ReferToShared(*this, this); }
  void WriteRecord(Writer& writer, const void*, std::int32_t id) const override { writer.BeginObject(*this, id); }
  void Read(Reader&, const Value&, void*) const override {}
};

template <class Map>
class DictionaryType : public CollectionType<Map> {
 public:
  /// Without a name and a library it is the core library's class, and with them one derived from that.
  DictionaryType(const Type& key, const Type& mapped, const Type& int32, const std::string& name = {},
                 const std::string& library = {})
      : CollectionType<Map>(name.empty() ? TypeKind::SystemClass : TypeKind::Class,
                            name.empty() ? GenericName("Dictionary", {&key, &mapped}) : name, library),
        comparer(key),
        pair(key, mapped),
        pairs(pair) {
    this->members = {{"Version", &int32}, {"Comparer", &comparer}, {"HashSize", &int32}, {"KeyValuePairs", &pairs}};
    this->parts = {&pair};
  }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    writer.BeginObject(*this, id);
    writer.Put(this->Unchanged);
    comparer.Write(writer, nullptr);
    writer.Put(BucketsFor(this->SizeOf(value)));
    pairs.Write(writer, value);
  }

 private:
  using Pair = typename Map::value_type;
  /// The maps look keys up one by one, so filling one takes the square of its size.
  static constexpr std::size_t MaxEntries = 4096;

  class PairsType : public Type {
   public:
    explicit PairsType(const Type& pair) : Type(TypeKind::SystemClass, pair.name + "[]"), pair(pair) {}

    void Write(Writer& writer, const void* value) const override { writer.Refer(*this, value); }
    void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
      const Map& map = *static_cast<const Map*>(value);
      writer.BeginArray(pair, map.size(), id);
      for (const Pair& entry : map) pair.Write(writer, &entry);
    }
    void Read(Reader& reader, const Value& stored, void* value) const override {
      Map& map = *static_cast<Map*>(value);
      const auto entries = reader.Elements(stored);
      if (entries.size() > MaxEntries) throw DecodeError("a dictionary is too large");
      for (const Value& item : entries) {
        Pair entry;
        pair.Read(reader, item, &entry);
        if (map.contains(entry.first)) throw DecodeError("a dictionary holds a key twice");
        map[entry.first] = std::move(entry.second);
      }
    }

   private:
    const Type& pair;
  };

  /// The first odd prime that holds them all, as other readers size their table by it.
  static std::int32_t BucketsFor(std::int32_t entries) {
    for (std::int32_t buckets = std::max(entries, 3) | 1;; buckets += 2) {
      std::int32_t divisor = 3;
      while (divisor * divisor <= buckets && buckets % divisor != 0) divisor += 2;
      if (divisor * divisor > buckets) return buckets;
    }
  }

  void Fill(Reader& reader, const Value& stored, Map& map) const override {
    // A dictionary that never held anything has no such member.
    const Value* entries = reader.Object(stored, *this).Find("KeyValuePairs");
    if (entries && !entries->IsNull()) pairs.Read(reader, *entries, &map);
  }

  ComparerType comparer;
  PairType<Pair> pair;
  PairsType pairs;
};

}  // namespace platform::object_graph
