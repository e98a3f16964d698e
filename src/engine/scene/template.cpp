#include "engine/scene/template.h"

#include <map>
#include <set>

#include "engine/assets/content.h"
#include "engine/scene/object_builder.h"

namespace engine {
namespace {

struct TemplateUse {
  Data name;
  const std::type_info* type;
  bool (*fits)(const Object&);
};

struct Library {
  std::unique_ptr<Object> root = ObjectBuilder::MakeInertRoot();
  std::map<std::string, Ref<Object>, std::less<>> built;
  /// Gathered only during a check.
  std::vector<TemplateUse>* uses = nullptr;
};

Library& TheLibrary() {
  [[clang::no_destroy]] static Library library;
  return library;
}

/// A name that starts with "_" marks an incomplete template that others extend.
bool IsAbstract(std::string_view name) { return name.starts_with('_'); }

}  // namespace

bool Templates::Exists(std::string_view name) { return static_cast<bool>(Content::Entries("templates").Find(name)); }

Ref<Object> Templates::Find(std::string_view name) {
  Library& library = TheLibrary();
  if (const auto known = library.built.find(name); known != library.built.end() && known->second) return known->second;
  const Data data = Content::Entries("templates").Find(name);
  if (!data) return nullptr;
  return library.built[std::string(name)] = ObjectBuilder::Build(std::string(name), data, *library.root);
}

void Templates::Forget() {
  Library& library = TheLibrary();
  library.built.clear();
  library.root = ObjectBuilder::MakeInertRoot();
}

Object& Templates::Get(std::string_view name) {
  if (const Ref<Object> found = Find(name)) return *found;
  throw ContentError("there is no template '" + std::string(name) + "'");
}

std::vector<std::string> Templates::Check() {
  std::set<std::string> faults;
  const auto attempt = [&faults](const auto& action) {
    try {
      action();
    } catch (const ContentError& fault) {
      faults.insert(fault.what());
    }
  };

  std::vector<TemplateUse> uses;
  TheLibrary().uses = &uses;
  const std::unique_ptr<Object> scratch = ObjectBuilder::MakeInertRoot();
  attempt([&] {
    for (const auto& [name, data] : Content::Entries("templates").All()) {
      if (!IsAbstract(name)) attempt([&] { ObjectBuilder::Build(name, data, *scratch); });
    }
    for (const auto& [name, data] : Content::Entries("scenes").All()) {
      attempt([&] { ObjectBuilder::BuildScene(data, *scratch); });
    }
  });
  TheLibrary().uses = nullptr;

  for (const TemplateUse& use : uses) {
    attempt([&] {
      if (!use.fits(Get(use.name.Text()))) detail::FailMissingComponent(use.name, *use.type);
    });
  }
  return {faults.begin(), faults.end()};
}

namespace {

void VisitComponents(const Object& object, const std::function<void(const Component&)>& visit) {
  for (const auto& component : object.Components()) visit(*component);
  for (int i = 0; i < object.ChildCount(); ++i) VisitComponents(object.Child(i), visit);
}

}  // namespace

void Templates::Survey(const std::function<void(const Component&)>& visit) {
  const std::unique_ptr<Object> scratch = ObjectBuilder::MakeInertRoot();
  const auto attempt = [](const auto& action) {
    try {
      action();
    } catch (const ContentError&) {
      // Check reports it.
    }
  };
  for (const auto& [name, data] : Content::Entries("templates").All()) {
    if (!IsAbstract(name)) attempt([&] { ObjectBuilder::Build(name, data, *scratch); });
  }
  for (const auto& [name, data] : Content::Entries("scenes").All()) {
    attempt([&] { ObjectBuilder::BuildScene(data, *scratch); });
  }
  VisitComponents(*scratch, visit);
}

void detail::NoteTemplateUse(const Data& name, const std::type_info& type, bool (*fits)(const Object&)) {
  if (!Templates::Exists(name.Text())) name.Fail("there is no template '" + name.Text() + "'");
  if (auto* uses = TheLibrary().uses) uses->push_back({name, &type, fits});
}

}  // namespace engine
