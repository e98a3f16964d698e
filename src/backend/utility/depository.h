#pragma once

#include <any>
#include <map>

namespace zarvo::common::utility {

/// Keeps things under numbered tickets, so that a callback can cross native code as an integer. Usable from any thread.
class Depository {
 public:
  static constexpr int NoTicket = 0;

  /// `context` only groups deposits, and is never followed. An empty deposit gets `NoTicket`.
  static int CheckIn(std::any deposit, const void* context);
  /// Each ticket answers once; after that, and for an unknown one, the result is empty.
  static std::any CheckOut(int ticket);
  static std::map<int, std::any> RemoveByContext(const void* context);
  static void RemoveAll();
};

}  // namespace zarvo::common::utility
