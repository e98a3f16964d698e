/*
 * Carries activation and destruction through an object tree. Flags are settled for the whole
 * subtree first, and components are synchronized afterwards. Destroy disables the subtree at once
 * but leaves its removal to the end of the frame, when DestroyImmediately finishes the components,
 * marks the lifelines dead and hands the memory to Schedule.
 */
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/schedule.h"

namespace engine {

void Object::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshActivation();
}

void Object::RefreshActivation() {
  // The whole subtree knows its new state before any component hears of it.
  std::vector<Component*> changed;
  RefreshFlags(changed);
  if (parent) parent->MarkLayoutDirty();
  Synchronize(changed);
}

void Object::Synchronize(const std::vector<Component*>& changed) {
  for (Component* component : changed) component->Synchronize();
}

// Stops where neither flag changes, since descendants take nothing else from here. An object
// without a parent comes out inactive, so this must not be called on an active scene root.
void Object::RefreshFlags(std::vector<Component*>& changed) {
  const bool doomed = destroyRequested || (parent && parent->IsBeingDestroyed());
  const bool nowActive = active && !doomed && parent && parent->activeInHierarchy;
  if (nowActive == activeInHierarchy && doomed == IsBeingDestroyed()) return;
  activeInHierarchy = nowActive;
  GetLifeline()->doomed = doomed;
  MarkLayoutDirty();
  for (const auto& component : components) {
    component->GetLifeline()->doomed = doomed || component->leaving;
    if (!nowActive) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children) child->RefreshFlags(changed);
}

void Object::Destroy() {
  if (std::exchange(destroyRequested, true)) return;
  Schedule::Get().AtFrameEnd({this, &Object::DestroyImmediately});
  RefreshActivation();
}

void Object::DestroyAfter(float seconds) { CallAfter(seconds, {this, &Object::Destroy}); }

void Object::DestroyChildren() {
  for (const Ref<Object>& child : Children()) engine::Destroy(child);
}

void Object::DestroyImmediately() {
  // The flag turns away a second call made while the components are finishing.
  if (!GetLifeline()->alive || std::exchange(finishing, true)) return;
  destroyRequested = true;
  RefreshActivation();

  std::vector<Component*> ending;
  CollectComponents(ending);
  for (Component* component : ending) {
    // Spares components whose object an earlier Finish has moved out of this subtree.
    if (component->host->IsWithin(*this)) component->Finish();
  }

  MarkDead();
  if (Object* formerParent = parent) {
    Schedule::Get().Bury(Detach());
    formerParent->ChildrenChanged();
  }
}

void Object::MarkDead() {
  GetLifeline()->alive = false;
  for (const auto& component : components) component->GetLifeline()->alive = false;
  for (const auto& child : children) child->MarkDead();
}

void Object::Remove(Component& component) {
  component.Finish();
  component.GetLifeline()->alive = false;
  // The slot is sought after Finish, so changes which that call makes to the list cannot leave it
  // stale.
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  Schedule::Get().Bury(std::move(*slot));
  components.erase(slot);
}

}  // namespace engine
