/*
 * Builds the null-handle error text and hands out copies of one owner whose lifeline no `Tracked`
 * object can end.
 */
#include "engine/core/ref.h"

#include <string>

namespace engine {

NullReference::NullReference(const char* where) : std::logic_error(std::string("null handle in ") + where) {}

Owner Owner::Program() {
  static const Owner program = [] {
    Owner owner;
    owner.lifeline = std::make_shared<Lifeline>();
    return owner;
  }();
  return program;
}

}  // namespace engine
