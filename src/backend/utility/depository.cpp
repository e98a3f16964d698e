/*
 * One process-wide map holds the deposits, and one mutex guards both it and the ticket counter. A
 * deposit leaves by its ticket, with its context's group, or when everything is cleared.
 */
#include "backend/utility/depository.h"

#include <mutex>

namespace zarvo::common::utility {
namespace {

struct Deposit {
  const void* context;
  std::any deposit;
};

std::mutex lock;
[[clang::no_destroy]] std::map<int, Deposit> sharedStore;
// Starts above NoTicket, which is 0.
int nextTicket = 1;

}  // namespace

int Depository::CheckIn(std::any deposit, const void* context) {
  if (!deposit.has_value()) return NoTicket;
  const std::scoped_lock guard(lock);
  sharedStore[nextTicket] = {context, std::move(deposit)};
  return nextTicket++;
}

std::any Depository::CheckOut(int ticket) {
  const std::scoped_lock guard(lock);
  // Finding and removing happen under one lock, so two threads cannot both receive the same
  // deposit.
  auto entry = sharedStore.extract(ticket);
  return entry ? std::move(entry.mapped().deposit) : std::any();
}

std::map<int, std::any> Depository::RemoveByContext(const void* context) {
  const std::scoped_lock guard(lock);
  std::map<int, std::any> removed;
  for (auto& [ticket, entry] : sharedStore) {
    if (entry.context == context) removed[ticket] = std::move(entry.deposit);
  }
  // The loop above only emptied these entries; their tickets must go too.
  std::erase_if(sharedStore, [&](const auto& entry) { return removed.contains(entry.first); });
  return removed;
}

void Depository::RemoveAll() {
  const std::scoped_lock guard(lock);
  sharedStore.clear();
}

}  // namespace zarvo::common::utility
