/*
 * Translates lists, queues, dictionaries and arrays between memory and the records of an object
 * graph. Write puts a mere reference where the collection is used, and WriteRecord lays out the
 * record itself under an id. Read passes over null and leaves the rest to Fill, which checks
 * stored sizes and positions before it uses them. A container that has Version() also gets back
 * its capacity or table size and its change count; for others, plausible values are made up on
 * writing. The types hold pointers to their own parts and references to their element types, so
 * all of these must stay in place while in use.
 */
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
  // The number of arguments follows the backtick, and their names are joined by commas: the stem
  // Dictionary with arguments a and b ends in Dictionary`2[a,b].
  std::string list;
  for (const Type* argument : arguments) list += (list.empty() ? "" : ",") + argument->ArgumentName();
  return std::string(CollectionsNamespace) + std::string(stem) + '`' + std::to_string(arguments.size()) + '[' + list +
         ']';
}

// What the collections share. A derived type supplies Fill for reading and WriteRecord for
// writing, and both see the container only through an untyped pointer, which must point to exactly
// a Container.
template <class Container>
class CollectionType : public Type {
 public:
  using Type::Type;

  void Write(Writer& writer, const void* value) const override { writer.Refer(*this, value); }
  void Read(Reader& reader, const Value& stored, void* value) const override {
    // Nothing is cleared here, and Fill only adds, so the caller must pass an empty container for
    // a null to read as empty.
    if (!stored.IsNull()) Fill(reader, stored, *static_cast<Container*>(value));
  }
  bool IsEmpty(const void* value) const override { return Of(value).empty(); }

 protected:
  /// The count of changes, which only an iterator cares about.
  static constexpr std::int32_t Unchanged = 0;

  // Read calls this only when the stored value is not null.
  virtual void Fill(Reader& reader, const Value& stored, Container& container) const = 0;

  static const Container& Of(const void* value) { return *static_cast<const Container*>(value); }
  static std::int32_t SizeOf(const void* value) { return static_cast<std::int32_t>(Of(value).size()); }
  /// 0 when the stream lacks it.
  static std::int32_t Counter(Reader& reader, const Node& object, std::string_view member) {
    const Value* found = object.Find(member);
    return found ? static_cast<std::int32_t>(reader.Bits(*found, Primitive::Int32)) : 0;
  }
  /// Read whole before it is added, so that a container which counts its changes counts one.
  static void Append(const Type& element, Reader& reader, const Value& item, Container& container) {
    // Value-initialised, so that a number is zero and not garbage if the element's Read leaves it
    // untouched.
    typename Container::value_type entry{};
    element.Read(reader, item, &entry);
    container.push_back(std::move(entry));
  }
  static std::size_t Index(Reader& reader, const Node& object, std::string_view member, std::size_t max) {
    const std::uint64_t index = reader.Bits(Reader::Required(object, member), Primitive::Int32);
    // A value equal to max passes, because this checks sizes too: 4 slots may hold 4 entries. The
    // comparison is unsigned, so there is no lower bound to test.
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

  // With a minLength of 20, 3 entries give 20 and 25 entries give 25. It is never less than the
  // entry count, so the subtraction in WriteRecord cannot wrap around.
  std::size_t LengthOf(const void* value) const { return std::max(this->Of(value).size(), minLength); }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    writer.BeginArray(element, LengthOf(value), id);
    for (const auto& item : this->Of(value)) element.Write(writer, &item);
    writer.WriteNulls(LengthOf(value) - this->Of(value).size());
  }

  // Public because the list and queue types read their slots through it.
  const Type& element;

 private:
  // The order matters: primitives and strings have array kinds of their own, and only other
  // elements are told apart by whether they name a library.
  static TypeKind KindFor(const Type& element) {
    if (element.kind == TypeKind::Primitive) return TypeKind::PrimitiveArray;
    if (element.kind == TypeKind::String) return TypeKind::StringArray;
    return element.library.empty() ? TypeKind::SystemClass : TypeKind::Class;
  }

  // Takes every slot as an entry. Lists and queues do not come through here, since only their
  // stored size tells entries from padding.
  void Fill(Reader& reader, const Value& stored, Container& container) const override {
    for (const Value& item : reader.Elements(stored)) this->Append(element, reader, item, container);
  }

  std::size_t minLength;
};

/// Whether a container keeps the core library's saved form beside its entries.
template <class Container>
concept KeepsSavedForm = requires(const Container& container) { container.Version(); };

template <class Container>
class ListType : public CollectionType<Container> {
 public:
  ListType(const Type& element, const Type& int32)
      : CollectionType<Container>(TypeKind::SystemClass, GenericName("List", {&element})), items(element) {
    // WriteRecord must put its values in exactly this order, as nothing in the calls there names
    // the member.
    this->members = {{"_items", &items}, {"_size", &int32}, {"_version", &int32}};
  }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    writer.BeginObject(*this, id);
    if constexpr (KeepsSavedForm<Container>) {
      // The array goes under the address of the list itself; only the type passed along tells the
      // two apart.
      writer.Refer(items, value);
      writer.Put(this->SizeOf(value));
      writer.Put(this->Of(value).Version());
    } else {
      items.Write(writer, value);
      writer.Put(this->SizeOf(value));
      writer.Put(this->Unchanged);
    }
  }

 private:
  /// Its slots: the entries, then nulls or zeros up to the capacity.
  class ItemsType : public ArrayType<Container> {
   public:
    using ArrayType<Container>::ArrayType;

    void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
      const Container& list = this->Of(value);
      std::size_t length = list.size();
      // A list of 3 entries with a capacity of 4 is written as 4 slots and a size of 3. The larger
      // of the two is taken, so no entry is ever left out.
      if constexpr (KeepsSavedForm<Container>) length = std::max(length, list.Capacity());
      writer.BeginArray(this->element, length, id);
      for (const auto& item : list) this->element.Write(writer, &item);
      // Padding goes through the element's own Write, because a primitive needs a zero where an
      // object has a null.
      const typename Container::value_type empty{};
      for (std::size_t i = list.size(); i < length; ++i) this->element.Write(writer, &empty);
    }
  };

  void Fill(Reader& reader, const Value& stored, Container& container) const override {
    const Node& list = reader.Object(stored, *this);
    const auto slots = reader.Elements(Reader::Required(list, "_items"));
    // Index throws when the size exceeds the slots, which first() requires not to happen. The
    // slots after the size are padding and are skipped.
    for (const Value& item : slots.first(this->Index(reader, list, "_size", slots.size()))) {
      this->Append(items.element, reader, item, container);
    }
    // Comes after the entries, since adding them changes the count that this sets. The number of
    // slots becomes the capacity again.
    if constexpr (KeepsSavedForm<Container>) container.Restore(slots.size(), this->Counter(reader, list, "_version"));
  }

  ItemsType items;
};

/// Of objects, in a ring.
template <class Container>
class QueueType : public CollectionType<Container> {
 public:
  QueueType(const Type& element, const Type& int32)
      : CollectionType<Container>(TypeKind::SystemClass, GenericName("Queue", {&element})), ring(element, MinCapacity) {
    // The order in which WriteRecord puts its values, the ring first.
    this->members = {{"_array", &ring}, {"_head", &int32}, {"_tail", &int32}, {"_size", &int32}, {"_version", &int32}};
  }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    writer.BeginObject(*this, id);
    writer.Refer(ring, value);
    if constexpr (KeepsSavedForm<Container>) {
      writer.Put(static_cast<std::int32_t>(this->Of(value).Head()));
      writer.Put(static_cast<std::int32_t>(this->Of(value).Tail()));
      writer.Put(this->SizeOf(value));
      writer.Put(this->Of(value).Version());
    } else {
      constexpr std::int32_t Head = 0;
      writer.Put(Head);
      // Where the next entry would go: 3 entries in 20 slots give 3, and 20 entries give 0, as a
      // full ring wraps around to its head. The length is at least 20 here, so it never divides by
      // zero.
      writer.Put(static_cast<std::int32_t>(this->SizeOf(value) % ring.LengthOf(value)));
      writer.Put(this->SizeOf(value));
      writer.Put(this->Unchanged);
    }
  }

 private:
  // Applies only to containers without a saved form; the others write the capacity they report.
  static constexpr std::size_t MinCapacity = 20;

  /// The ring's slots, each entry in its own.
  class RingType : public ArrayType<Container> {
   public:
    using ArrayType<Container>::ArrayType;

    // Hides the base's method, which is not virtual, so it takes effect only in calls made through
    // RingType.
    std::size_t LengthOf(const void* value) const {
      if constexpr (KeepsSavedForm<Container>) {
        return std::max(this->Of(value).Capacity(), this->Of(value).size());
      } else {
        return ArrayType<Container>::LengthOf(value);
      }
    }

    void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
      const Container& queue = this->Of(value);
      const std::size_t length = LengthOf(value);
      std::size_t head = 0;
      if constexpr (KeepsSavedForm<Container>) head = queue.Head();
      writer.BeginArray(this->element, length, id);
      for (std::size_t slot = 0; slot < length; ++slot) {
        // Turns a slot into a place in the queue. With 4 slots, the head at 3 and 2 entries, slot
        // 3 gives 0 and slot 0 gives 1, while slots 1 and 2 give 2 and 3, past the end, and become
        // nulls. Adding the length first keeps the unsigned difference from wrapping below zero.
        const std::size_t index = (slot + length - head) % length;
        if (index < queue.size()) {
          this->element.Write(writer, &queue[index]);
        } else {
          writer.WriteNulls(1);
        }
      }
    }
  };

  void Fill(Reader& reader, const Value& stored, Container& container) const override {
    const Node& queue = reader.Object(stored, *this);
    const auto slots = reader.Elements(Reader::Required(queue, "_array"));
    // May equal the number of slots, which the remainder below turns into slot 0. The tail is not
    // read, as head and size already fix it.
    const std::size_t head = this->Index(reader, queue, "_head", slots.size());
    const std::size_t size = this->Index(reader, queue, "_size", slots.size());
    // With 4 slots, the head at 3 and a size of 2, this takes slot 3 and then slot 0. An empty
    // array allows only a size of 0, so the remainder is never taken by zero.
    for (std::size_t i = 0; i < size; ++i)
      this->Append(ring.element, reader, slots[(head + i) % slots.size()], container);
    if constexpr (KeepsSavedForm<Container>)
      container.Restore(slots.size(), head, this->Counter(reader, queue, "_version"));
  }

  RingType ring;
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
    // A pair is written in place, with no id or reference of its own, and its key must come before
    // its value, as in the members above.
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
      : Type(TypeKind::SystemClass, GenericName("GenericEqualityComparer", {&key})), key(key) {}

  /// One object for each key type, as the core library's default comparer is.
  void Write(Writer& writer, const void*) const override { writer.ReferToShared(*this, &key); }
  // Beginning the record is enough, since there are no members to follow.
  void WriteRecord(Writer& writer, const void*, std::int32_t id) const override { writer.BeginObject(*this, id); }
  void Read(Reader&, const Value&, void*) const override {}

 private:
  // Its address is what Write gives to ReferToShared in place of a container, so it is the same
  // for all dictionaries built on one key type object.
  const Type& key;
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
        pairs(pair),
        tableless(*this) {
    // Two layouts of one class: the full one, and the same without pairs. Their first three
    // members must agree, because WriteRecord puts those the same way for both.
    this->members = {{"Version", &int32}, {"Comparer", &comparer}, {"HashSize", &int32}, {"KeyValuePairs", &pairs}};
    tableless.members = {{"Version", &int32}, {"Comparer", &comparer}, {"HashSize", &int32}};
    this->parts = {&pair};
  }

  void WriteRecord(Writer& writer, const void* value, std::int32_t id) const override {
    if constexpr (KeepsSavedForm<Map>) {
      const Map& map = this->Of(value);
      // Without a bucket table there are no pairs to save, and the record says so by lacking their member.
      writer.BeginObject(map.HashSize() == 0 ? static_cast<const Type&>(tableless) : *this, id);
      writer.Put(static_cast<std::int32_t>(map.Version()));
      comparer.Write(writer, nullptr);
      writer.Put(static_cast<std::int32_t>(map.HashSize()));
      // Must test the same condition as the choice of type above, or the record would hold a
      // member too many or too few.
      if (map.HashSize() != 0) pairs.Write(writer, value);
    } else {
      writer.BeginObject(*this, id);
      writer.Put(this->Unchanged);
      comparer.Write(writer, nullptr);
      // Such a map has no table size of its own, so a fitting one is computed from the number of
      // entries.
      writer.Put(BucketsFor(this->SizeOf(value)));
      pairs.Write(writer, value);
    }
  }

 private:
  using Pair = typename Map::value_type;
  /// The maps look keys up one by one, so filling one takes the square of its size.
  static constexpr std::size_t MaxEntries = 4096;

  // The entries as an array of pairs. It is no ArrayType, because a map is filled by key and not
  // by push_back.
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
      // Tested before any entry is added, so an oversized array costs no lookups: 4096 entries
      // pass, 4097 do not.
      if (entries.size() > MaxEntries) throw DecodeError("a dictionary is too large");
      for (const Value& item : entries) {
        Pair entry;
        pair.Read(reader, item, &entry);
        // Looked up first, because the assignment below would silently replace the earlier value.
        if (map.contains(entry.first)) throw DecodeError("a dictionary holds a key twice");
        map[entry.first] = std::move(entry.second);
      }
    }

   private:
    const Type& pair;
  };

  /// The first odd prime that holds them all, as other readers size their table by it.
  static std::int32_t BucketsFor(std::int32_t entries) {
    // Only odd numbers are tried, by odd divisors up to the square root. Up to 3 entries give 3; 8
    // entries start at 9, which 3 divides, and end at 11.
    for (std::int32_t buckets = std::max(entries, 3) | 1;; buckets += 2) {
      std::int32_t divisor = 3;
      while (divisor * divisor <= buckets && buckets % divisor != 0) divisor += 2;
      if (divisor * divisor > buckets) return buckets;
    }
  }

  /// The same class's record when it has no pairs.
  class TablelessType : public Type {
   public:
    // Takes its kind and names from the dictionary, whose base class is already built when its
    // members are.
    explicit TablelessType(const Type& full) : Type(full.kind, full.name, full.library) {}

    // Does nothing, as this type only lends its shorter member list to BeginObject; the dictionary
    // writes the values and reads both forms.
    void Write(Writer&, const void*) const override {}
    void Read(Reader&, const Value&, void*) const override {}
  };

  void Fill(Reader& reader, const Value& stored, Map& map) const override {
    const Node& dictionary = reader.Object(stored, *this);
    // A dictionary that never held anything has no such member.
    const Value* entries = dictionary.Find("KeyValuePairs");
    if (entries && !entries->IsNull()) pairs.Read(reader, *entries, &map);
    if constexpr (KeepsSavedForm<Map>) {
      // Comes after the pairs, so that filling the map does not alter what is restored. A table
      // size of 0 makes the next WriteRecord leave the pairs out again.
      map.Restore(this->Counter(reader, dictionary, "HashSize"), this->Counter(reader, dictionary, "Version"));
    }
  }

  ComparerType comparer;
  // Must stay declared before pairs, whose constructor reads the name of this one; members are
  // built in the order of declaration.
  PairType<Pair> pair;
  PairsType pairs;
  TablelessType tableless;
};

}  // namespace platform::object_graph
