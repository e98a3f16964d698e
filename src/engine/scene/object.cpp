/*
 * Builds, copies, moves and searches the tree of objects, in which a parent owns its children and
 * a child points back with a plain pointer. New nodes are assembled silently by AppendChild,
 * AppendComponent and CopyInto; Introduce then settles activation and tells the parent. SetParent
 * and SetSiblingIndex both take a node out with Detach and put it back elsewhere. Objects whose
 * layout needs work gather in one shared list, which TakeDirtyLayouts empties.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

std::vector<Ref<Object>>& DirtyLayouts() {
  [[clang::no_destroy]] static std::vector<Ref<Object>> dirty;
  return dirty;
}

}  // namespace

Object* AnyObject::operator->() const {
  if (!object) throw NullReference("an object parameter");
  return object;
}

Object& Object::Create(std::string name, AnyObject parent) {
  Object& object = (parent ? *parent : Scenes::ActiveRoot()).AppendChild(std::move(name));
  object.Introduce();
  return object;
}

Object& Object::Instantiate(AnyObject newParent) const {
  std::vector<std::pair<Tracked*, Tracked*>> copies;
  Object& copy = CopyInto(newParent ? *newParent : Scenes::ActiveRoot(), copies);

  // The table is complete before any field is copied, because a component may refer to an object
  // or component that was copied after it. Introduce comes last, so components wake with their
  // fields filled in.
  Counterparts counterparts;
  for (const auto& [original, counterpart] : copies) counterparts.Add(*original, *counterpart);
  for (const auto& [original, counterpart] : copies) {
    if (auto* component = dynamic_cast<Component*>(counterpart)) {
      Fields::Of(*component).CopyFrom(Fields::Of(static_cast<Component&>(*original)), counterparts);
    }
  }
  copy.Introduce();
  return copy;
}

Object& Object::CopyInto(Object& newParent, std::vector<std::pair<Tracked*, Tracked*>>& copies) const {
  // Counted before the append: when newParent is this object, the copy joins the very list walked
  // below. With two children the copy lands at index 2 and the loop stops after 1, so the copy is
  // not copied again.
  const std::size_t childCount = children.size();
  Object& copy = newParent.AppendChild(name);
  copies.emplace_back(const_cast<Object*>(this), &copy);
  copy.tag = tag;
  copy.layer = layer;
  copy.active = active;
  copy.localPosition = localPosition;
  copy.localRotation = localRotation;
  copy.localScale = localScale;
  if (rect) copy.EnsureRect().CopyFrom(*rect);
  for (const auto& component : components) {
    if (component->leaving) continue;
    Component& counterpart = copy.AppendComponent(component->factory);
    counterpart.enabled = component->enabled;
    copies.emplace_back(component.get(), &counterpart);
  }
  for (std::size_t i = 0; i < childCount; ++i) {
    if (!children[i]->destroyRequested) children[i]->CopyInto(copy, copies);
  }
  return copy;
}

std::unique_ptr<Object> Object::MakeRoot(std::string name, bool active) {
  auto root = std::make_unique<Object>(Key(), std::move(name));
  root->active = root->activeInHierarchy = active;
  return root;
}

Object& Object::AppendChild(std::string childName) {
  if (!GetLifeline()->alive) throw NullReference("the parent of a new object");
  Object& child = *children.emplace_back(std::make_unique<Object>(Key(), std::move(childName)));
  child.parent = this;
  child.layer = layer;
  return child;
}

Component& Object::AppendComponent(ComponentFactory factory) {
  Component& component = *components.emplace_back(factory());
  component.host = this;
  component.factory = factory;
  component.madeInFrame = Time::Frame();
  return component;
}

void Object::Introduce() {
  // Activation can run component code that moves this object elsewhere, so the parent it was made
  // under is noted first.
  Object& firstParent = *parent;
  RefreshActivation();
  firstParent.ChildrenChanged();
}

Component& Object::Add(ComponentFactory factory) {
  Component& component = AppendComponent(factory);
  component.Synchronize();
  return component;
}

bool Object::SendMessage(std::string_view message, const std::string& text) {
  bool heard = false;
  for (const Ref<Component>& component : GetAll<Component>()) {
    if (component) heard |= Fields::Of(*component).Send(message, text);
  }
  return heard;
}

std::string Object::Path() const { return TryParent() ? parent->Path() + "/" + name : name; }

void Object::SetParent(AnyObject newParent, Keep keep) {
  if (newParent.Get() == TryParent() || !GetLifeline()->alive) return;
  Object* target = newParent.Get();
  // Null means the top of the tree the object is in now, so the climb ends at the root, the node
  // with no parent.
  if (!target) {
    for (target = parent; target->parent;) target = target->parent;
  }
  if (target == parent) return;
  if (!target->GetLifeline()->alive) throw NullReference("the new parent of an object");
  if (target->IsWithin(*this)) throw std::logic_error("'" + name + "' cannot become its own descendant");

  // The world pose is read while the old parent still determines it; after the move the same calls
  // would answer for the new one.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  const Vec2 size = rect ? rect->Size() : Vec2();
  Object& oldParent = *parent;
  target->children.push_back(Detach());
  parent = target;
  InvalidateWorld();
  if (rect) rect->Apply();
  if (keep == Keep::World) {
    const Vec2 outer = target->WorldScale();
    // A world scale of 2 under an outer scale of 4 becomes a local 0.5. If either outer axis is 0
    // the division has no answer, and the local scale stays as it was.
    if (outer.x != 0 && outer.y != 0) SetLocalScale(scale / outer);
    if (rect) rect->SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }

  RefreshActivation();
  std::vector<Component*> moved;
  CollectComponents(moved);
  for (Component* component : moved) {
    if (component->awake) Guarded([&] { component->OnParentChanged(); });
  }
  oldParent.ChildrenChanged();
  target->ChildrenChanged();
}

void Object::KeepAcrossScenes() { SetParent(Scenes::LastingRoot()); }

// Needs a parent. The caller must hold on to the result, as dropping it destroys the object and
// its whole subtree.
std::unique_ptr<Object> Object::Detach() {
  const auto slot = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*slot);
  parent->children.erase(slot);
  parent = nullptr;
  return self;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(*child);
  return snapshot;
}

int Object::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) -
                          parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  Object& holder = *parent;
  // The count includes this object, and Detach shortens the list by one, so the highest index
  // inserts at the end: moving A to 2 in A, B, C leaves B, C and then gives B, C, A.
  index = std::clamp(index, 0, holder.ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<Object> self = Detach();
  holder.children.insert(holder.children.begin() + index, std::move(self));
  parent = &holder;
  holder.ChildrenChanged();
}

Ref<Object> Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
  if (child == children.end()) return nullptr;
  return slash == std::string_view::npos ? Ref(child->get()) : (*child)->Find(path.substr(slash + 1));
}

void Object::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found);
}

void Object::Notify(void (Component::*call)()) {
  // Indexed, with the size read anew each time, because a callback may add a component and make
  // the vector reallocate.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.awake && !component.GetLifeline()->doomed) Guarded([&] { (component.*call)(); });
  }
}

void Object::ChildrenChanged() {
  MarkLayoutDirty();
  Notify(&Component::OnChildrenChanged);
}

RectTransform& Object::Rect() const {
  if (!rect) throw std::logic_error("'" + Path() + "' has no rectangle");
  return *rect;
}

RectTransform& Object::EnsureRect() {
  if (!rect) {
    rect = std::make_unique<RectTransform>(*this);
    rect->FollowLocalPosition(localPosition);
    rect->Apply();
  }
  return *rect;
}

void Object::MarkLayoutDirty() {
  // The exchange is tested last, so the flag is set only for an object that really joins the list,
  // and a second mark adds no second entry.
  if (rect && activeInHierarchy && !std::exchange(layoutDirty, true)) DirtyLayouts().emplace_back(this);
}

std::vector<Ref<Object>> Object::TakeDirtyLayouts() {
  // The list is swapped out and the flags cleared before the caller starts on the layouts, so a
  // mark made during that work is queued afresh. Handles to objects that have since gone are
  // dropped first, as the flag loop dereferences each one.
  std::vector<Ref<Object>> dirty = std::exchange(DirtyLayouts(), {});
  std::erase(dirty, nullptr);
  for (const Ref<Object>& object : dirty) object->layoutDirty = false;
  return dirty;
}

}  // namespace engine
