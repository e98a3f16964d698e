#pragma once

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/object_graph/type.h"

namespace platform::object_graph {

/// Writes one stream: the root first, then whatever was referred to, in that order.
class Writer {
 public:
  /// Those of `nulls` that are still empty are written as null again.
  explicit Writer(const NullPlaces* nulls = nullptr) : nulls(nulls) {}

  Bytes WriteStream(const Type& rootType, const void* root);

  // What stands in a place
  template <class T>
  void Put(T value) {
    std::memcpy(Extend(sizeof value), &value, sizeof value);
  }
  void WriteMember(const Type& type, const void* member);
  void WriteString(std::string_view text);
  /// Among an array's elements, the nulls of a run are grouped into one record.
  void WriteNulls(std::size_t count);
  /// Refers to a record of `value` that follows later.
  void Refer(const Type& type, const void* value) { WriteReference(Enqueue(type, value)); }
  /// The same for an object with several holders, which is written once.
  void ReferToShared(const Type& type, const void* object);

  // The starts of records; their values follow
  void BeginObject(const Type& type, std::int32_t id);
  /// For an object without identity, which stands in its place.
  void BeginValue(const Type& type) { BeginObject(type, -NewId()); }
  void BeginArray(const Type& element, std::size_t length, std::int32_t id);

 private:
  struct Pending {
    const Type* type;
    const void* value;
    std::int32_t id;
  };

  std::int32_t NewId() { return ++lastId; }
  std::int32_t Enqueue(const Type& type, const void* value);
  std::uint8_t* Extend(std::size_t count) {
    if (size + count > bytes.size()) bytes.resize(2 * (size + count));
    return bytes.data() + std::exchange(size, size + count);
  }
  void FlushNulls();
  void PutText(std::string_view text);
  void WriteReference(std::int32_t id);
  void DeclareLibrary(const Type& type);
  void PutTypeDetails(const Type& type);

  const NullPlaces* nulls;
  Bytes bytes;
  std::size_t size = 0;
  std::int32_t lastId = 0;
  std::vector<Pending> pending;
  std::unordered_map<const void*, std::int32_t> sharedIds;
  std::unordered_map<const Type*, std::int32_t> firstObjectIds;
  std::unordered_map<std::string_view, std::int32_t> libraryIds;
  /// Within the elements of an array of objects or texts.
  bool inArray = false;
  std::size_t heldNulls = 0;
};

}  // namespace platform::object_graph
