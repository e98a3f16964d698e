/*
 * Errors become text of the form "A: x ---> B: y", following causes until an error has none or is
 * not a ChainedError.
 */
#include "backend/utility/errors.h"

#include "engine/core/stack_trace.h"

namespace zarvo::common {
namespace {

std::string Describe(const std::exception_ptr& error, bool withCauses) {
  if (!error) return {};
  try {
    // An exception_ptr cannot be inspected directly; rethrowing lets the handlers below see its
    // type.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    std::string text = engine::ClassName(typeid(known)) + ": " + known.what();
    const auto* chained = dynamic_cast<const ChainedError*>(&known);
    if (withCauses && chained && chained->Inner()) text += " ---> " + Describe(chained->Inner(), true);
    return text;
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

std::string ErrorSummary(const std::exception_ptr& error) { return Describe(error, false); }

std::string ErrorText(const std::exception_ptr& error) { return Describe(error, true); }

}  // namespace zarvo::common
