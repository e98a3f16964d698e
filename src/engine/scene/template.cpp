/*
 * Turns named entries of the "templates" content into object trees, built on first request and
 * kept in one shared library under an inert root. A check or survey instead builds everything
 * under a scratch root that is dropped afterwards. While a check runs, the library points at its
 * list of uses, and `NoteTemplateUse` adds to it whenever a field naming a template is read. The
 * check then asks of each noted use whether the template has the component that the field wants.
 */
#include "engine/scene/template.h"

#include <map>
#include <set>

#include "engine/assets/content.h"
#include "engine/scene/object_builder.h"

namespace engine {
namespace {

struct TemplateUse {
  // The field's own data, which holds the template's name, so that a fault can be laid at the
  // place that named it.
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
  // Its destructor never runs, so no object tree is torn down while the program's other statics
  // are going.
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
  // The right side runs first, so a build that throws leaves no entry behind, and the next call
  // tries again.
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

namespace {

/// Runs `action`, noting a content fault instead of letting it through.
template <class Action>
void Attempt(std::set<std::string>& faults, const Action& action) {
  try {
    action();
  } catch (const ContentError& fault) {
    faults.insert(fault.what());
  }
}

/// Builds every template but the incomplete ones, and every scene, under `root`; a faulty one is left out and noted.
void BuildEverything(Object& root, std::set<std::string>& faults) {
  // The outer guard catches a fault in listing the entries, the inner ones a fault in a single
  // entry, so that the loop goes on to the next.
  Attempt(faults, [&] {
    for (const auto& [name, data] : Content::Entries("templates").All()) {
      if (!IsAbstract(name)) Attempt(faults, [&] { ObjectBuilder::Build(name, data, root); });
    }
    for (const auto& [name, data] : Content::Entries("scenes").All()) {
      Attempt(faults, [&] { ObjectBuilder::BuildScene(data, root); });
    }
  });
}

void VisitComponents(const Object& object, const std::function<void(const Component&)>& visit) {
  for (const auto& component : object.Components()) visit(*component);
  for (int i = 0; i < object.ChildCount(); ++i) VisitComponents(object.Child(i), visit);
}

}  // namespace

std::vector<std::string> Templates::Check() {
  std::set<std::string> faults;
  std::vector<TemplateUse> uses;
  TheLibrary().uses = &uses;
  const std::unique_ptr<Object> scratch = ObjectBuilder::MakeInertRoot();
  BuildEverything(*scratch, faults);
  // Must come before the loop below: `Get` may build a template that notes uses of its own, and
  // the vector must not grow while it is iterated.
  TheLibrary().uses = nullptr;

  for (const TemplateUse& use : uses) {
    Attempt(faults, [&] {
      if (!use.fits(Get(use.name.Text()))) detail::FailMissingComponent(use.name, *use.type);
    });
  }
  // The set has dropped repeated faults and sorted the rest.
  return {faults.begin(), faults.end()};
}

void Templates::Survey(const std::function<void(const Component&)>& visit) {
  const std::unique_ptr<Object> scratch = ObjectBuilder::MakeInertRoot();
  std::set<std::string> faults;  // Check reports them
  BuildEverything(*scratch, faults);
  VisitComponents(*scratch, visit);
}

void detail::NoteTemplateUse(const Data& name, const std::type_info& type, bool (*fits)(const Object&)) {
  if (!Templates::Exists(name.Text())) name.Fail("there is no template '" + name.Text() + "'");
  // The template is not built here. Outside a check `uses` is null and nothing is noted.
  if (auto* uses = TheLibrary().uses) uses->push_back({name, &type, fits});
}

}  // namespace engine
