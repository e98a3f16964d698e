/*
 * Turns a graph of objects into a stream of MS-NRBF records. WriteStream queues the root and works
 * through the queue; the types it calls put their values in place and queue further objects,
 * leaving references by id. Class layouts and libraries are written once and then named by id.
 * Nulls among array elements are held back and counted, so whatever starts another record has to
 * call FlushNulls first.
 */
#include "platform/object_graph/writer.h"

namespace platform::object_graph {

Bytes Writer::WriteStream(const Type& rootType, const void* root) {
  constexpr std::int32_t NoHeaders = -1;
  Put(RecordKind::Header);
  // The root's id is registered as shared, so an object pointing back at the root refers to this
  // record instead of writing it again.
  Put(sharedIds[root] = Enqueue(rootType, root));
  Put(NoHeaders);
  Put(MajorVersion);
  Put(MinorVersion);
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // Copied, and reached by index, because WriteRecord may queue more objects and so move the
    // vector's storage.
    const Pending next = pending[i];
    next.type->WriteRecord(*this, next.value, next.id);
  }
  FlushNulls();
  Put(RecordKind::MessageEnd);
  // Extend grows the buffer beyond need; this cuts off the spare bytes. The other state stays as
  // it is, so a Writer serves for one stream.
  bytes.resize(size);
  return std::move(bytes);
}

void Writer::WriteMember(const Type& type, const void* member) {
  if (nulls && nulls->contains(member) && type.IsEmpty(member)) return WriteNulls(1);
  type.Write(*this, member);
}

void Writer::WriteString(std::string_view text) {
  FlushNulls();
  Put(RecordKind::String);
  Put(NewId());
  PutText(text);
}

void Writer::WriteNulls(std::size_t count) {
  if (inArray) {
    heldNulls += count;
    return;
  }
  for (; count > 0; --count) Put(RecordKind::Null);
}

void Writer::FlushNulls() {
  constexpr std::size_t ShortRun = 256;
  // The count is cleared as it is taken. One null gets a plain record, 2 to 255 fit the short
  // run's single byte, and 256 or more need four bytes.
  const std::size_t count = std::exchange(heldNulls, 0);
  if (count == 1) {
    Put(RecordKind::Null);
  } else if (count > 1 && count < ShortRun) {
    Put(RecordKind::ShortNullRun);
    Put(static_cast<std::uint8_t>(count));
  } else if (count >= ShortRun) {
    Put(RecordKind::NullRun);
    Put(static_cast<std::int32_t>(count));
  }
}

void Writer::ReferToShared(const Type& type, const void* object) {
  std::int32_t& id = sharedIds[object];
  // New entries start at 0, which NewId never gives out. The id is stored before the object itself
  // is written, so cycles end in a reference.
  if (id == 0) id = Enqueue(type, object);
  WriteReference(id);
}

void Writer::BeginObject(const Type& type, std::int32_t id) {
  FlushNulls();
  // An object without identity stands among the elements; any other starts a record of its own.
  if (id > 0) inArray = false;
  // The first object of a type carries the layout. If that was id 2, a later object with id 5
  // writes just 5 and 2 before its values. The key is the Type's address, so a class needs one
  // Type object to profit.
  if (const auto [first, isFirst] = firstObjectIds.try_emplace(&type, id); !isFirst) {
    Put(RecordKind::ClassWithId);
    Put(id);
    Put(first->second);
    return;
  }

  // Libraries are records of their own and cannot stand inside the class record, so they go out
  // before it begins.
  DeclareLibrary(type);
  for (const auto& member : type.members) DeclareLibrary(*member.type);
  const bool isCore = type.library.empty();
  Put(isCore ? RecordKind::SystemClassWithMembersAndTypes : RecordKind::ClassWithMembersAndTypes);
  Put(id);
  PutText(type.name);
  Put(static_cast<std::int32_t>(type.members.size()));
  for (const auto& member : type.members) PutText(member.name);
  for (const auto& member : type.members) Put(member.type->kind);
  for (const auto& member : type.members) PutTypeDetails(*member.type);
  if (!isCore) Put(libraryIds.at(type.library));
}

void Writer::BeginArray(const Type& element, std::size_t length, std::int32_t id) {
  FlushNulls();
  // Primitive elements are packed without records, so there are no nulls to hold back.
  inArray = element.kind != TypeKind::Primitive;
  const auto count = static_cast<std::int32_t>(length);
  if (element.kind == TypeKind::Primitive || element.kind == TypeKind::String) {
    Put(element.kind == TypeKind::Primitive ? RecordKind::PrimitiveArray : RecordKind::StringArray);
    Put(id);
    Put(count);
  } else {
    constexpr std::int32_t Rank = 1;
    DeclareLibrary(element);
    Put(RecordKind::Array);
    Put(id);
    Put(ArrayShape::Single);
    Put(Rank);
    Put(count);
    Put(element.kind);
  }
  PutTypeDetails(element);
}

std::int32_t Writer::Enqueue(const Type& type, const void* value) {
  pending.push_back({&type, value, NewId()});
  return lastId;
}

void Writer::PutText(std::string_view text) {
  std::size_t length = text.size();
  // Seven bits go out at a time, lowest first, with the high bit set while more follow: a length
  // of 300 becomes 0xAC, 0x02.
  for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
  Put(static_cast<std::uint8_t>(length));
  if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
}

void Writer::WriteReference(std::int32_t id) {
  FlushNulls();
  Put(RecordKind::Reference);
  Put(id);
}

void Writer::DeclareLibrary(const Type& type) {
  if (type.library.empty() || libraryIds.contains(type.library)) return;
  Put(RecordKind::Library);
  Put(libraryIds[type.library] = NewId());
  PutText(type.library);
}

void Writer::PutTypeDetails(const Type& type) {
  if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Put(type.primitive);
  if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) PutText(type.name);
  // `at` requires that DeclareLibrary has run for this type, and that a type of kind Class names a
  // library, as empty names are passed over there.
  if (type.kind == TypeKind::Class) Put(libraryIds.at(type.library));
}

}  // namespace platform::object_graph
