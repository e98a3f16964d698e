#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backend/utility/types.h"

namespace zarvo::common {

class NativeObject;

/// An argument or result of a call into the device's own classes. Reading it as another kind throws.
struct NativeValue : std::variant<std::monostate, bool, int, std::int64_t, std::string, std::shared_ptr<NativeObject>> {
  using variant::variant;
  static NativeValue Of(const OptionalText& text) { return text ? NativeValue(*text) : NativeValue(); }

  bool Bool() const { return std::get<bool>(*this); }
  int Int() const { return std::get<int>(*this); }
  std::int64_t Long() const { return std::get<std::int64_t>(*this); }
  /// Null reads as an empty text.
  std::string Text() const { return std::holds_alternative<std::monostate>(*this) ? "" : std::get<std::string>(*this); }
  const std::shared_ptr<NativeObject>& Object() const { return std::get<std::shared_ptr<NativeObject>>(*this); }
  NativeObject* operator->() const { return Object().get(); }
};

using NativeArguments = std::vector<NativeValue>;

/// An object of the device's own run time, or one of its classes, whose static members it then stands for.
class NativeObject {
 public:
  virtual ~NativeObject() = default;

  virtual NativeValue Call(std::string_view method, const NativeArguments& arguments = {}) = 0;
  virtual NativeValue Get(std::string_view field) = 0;
  virtual void Set(std::string_view field, const NativeValue& value) = 0;
};

/// The way into that run time; a port to Android supplies it. Every failure is thrown.
class NativeRuntime {
 public:
  virtual ~NativeRuntime() = default;

  virtual std::shared_ptr<NativeObject> FindClass(std::string_view name) = 0;
  virtual std::shared_ptr<NativeObject> Create(std::string_view className, const NativeArguments& arguments = {}) = 0;
};

}  // namespace zarvo::common
