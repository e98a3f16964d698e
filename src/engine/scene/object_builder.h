#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/data.h"
#include "engine/scene/object.h"

namespace engine {

/// Turns authored trees into objects whose components have had no call yet. A fault throws and leaves nothing behind.
class ObjectBuilder {
 public:
  /// A holder under which nothing ever becomes active.
  static std::unique_ptr<Object> MakeInertRoot() { return Object::MakeRoot("Templates", false); }

  static Object& Build(const std::string& name, const Data& data, Object& parent);
  /// Adds a scene's top-level objects, which may refer to each other, to `root`.
  static void BuildScene(const Data& objects, Object& root);

 private:
  void Fill(Object& object, const Data& data, int depth);
  void ReadProperty(Object& object, const std::string& key, const Data& value);
  void AddComponent(Object& object, const std::string& type, const Data& fields);

  /// Fields are read once the whole tree stands, since they refer to its objects.
  std::vector<std::pair<Component*, Data>> unread;
};

}  // namespace engine
