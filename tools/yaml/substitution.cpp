/*
 * Replaces dollar references in texts with the values of a family's variables. SubstituteText
 * copies plain text across and hands '$name' to TextOf and '$(...)' to Evaluate, which runs
 * Arithmetic on anything more than a bare name and then pads the result. SubstituteScalar puts one
 * case in front of this: a lone '$name' may yield a whole list or map. The node passed along as
 * 'place' serves to report faults and to give new scalars their origin.
 */
#include "yaml/substitution.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace yaml {
namespace {

using engine::Data;

/// The name that `text` starts with, if any.
std::string_view LeadingName(std::string_view text) {
  // A name cannot start with a digit, so '$5' stays plain text and Factor reads '5' as a number.
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return {};
  const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
  return {text.begin(), end};
}

const Data& Lookup(std::string_view name, const Variables& variables, const Data& place) {
  const auto found = variables.find(name);
  if (found == variables.end()) place.Fail("the family has no '" + std::string(name) + "'");
  return found->second;
}

std::string TextOf(std::string_view name, const Variables& variables, const Data& place) {
  const Data& value = Lookup(name, variables, place);
  // A null value counts as empty text, but a list or map cannot be merged into a longer text.
  if (value && !value.IsScalar()) place.Fail("'" + std::string(name) + "' is not a text, so it must stand alone");
  return value ? value.Text() : "";
}

// A recursive descent parser that computes as it reads. Its methods consume 'rest' from the front,
// while 'text' stays whole for error messages. Sum calls Product and Product calls Factor, so '1 +
// 2 * 3' gives 7.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Variables& variables, const Data& place)
      : text(text), rest(text), variables(variables), place(place) {}

  double Evaluate() {
    const double value = Sum();
    SkipSpaces();
    if (!rest.empty()) Fail("unexpected '" + std::string(rest) + "'");
    // Division by zero is not stopped where it happens; an infinite or NaN final result is refused
    // here.
    if (!std::isfinite(value)) Fail("the result is not a number");
    return value;
  }

 private:
  double Sum() {
    // Looping instead of recursing groups from the left: '8 - 3 - 2' gives 3, not 7.
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('%')) {
        // The result takes the sign of the left side: '-7 % 3' gives -1.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const double value = Sum();
      Expect(')');
      return value;
    }
    Take('$');
    const std::string_view name = LeadingName(rest);
    // Names are tried before numbers, because from_chars would also accept 'inf' and 'nan'.
    if (name.empty()) return Literal();
    rest.remove_prefix(name.size());
    return Take('(') ? Call(name) : Lookup(name, variables, place).Number();
  }

  double Literal() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) Fail("expected a number");
    rest.remove_prefix(end - rest.data());
    return value;
  }

  double Call(std::string_view function) {
    // The first argument is read unconditionally, so 'min()' fails with 'expected a number' and
    // min and max below get at least one value.
    std::vector<double> arguments{Sum()};
    while (Take(',')) arguments.push_back(Sum());
    Expect(')');
    if (function == "min") return std::ranges::min(arguments);
    if (function == "max") return std::ranges::max(arguments);
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (function == "round" && arguments.size() == 1) return std::round(arguments[0]);
    if (function == "floor" && arguments.size() == 1) return std::floor(arguments[0]);
    if (function == "pow" && arguments.size() == 2) return std::pow(arguments[0], arguments[1]);
    Fail("no function '" + std::string(function) + "' takes " + std::to_string(arguments.size()) + " arguments");
  }

  void SkipSpaces() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
  }

  bool Take(char symbol) {
    SkipSpaces();
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char symbol) {
    if (!Take(symbol)) Fail(std::string("expected '") + symbol + "'");
  }

  [[noreturn]] void Fail(const std::string& reason) const { place.Fail("in $(" + std::string(text) + "): " + reason); }

  std::string_view text;
  std::string_view rest;
  const Variables& variables;
  const Data& place;
};

std::string FormatNumber(double value) {
  // Few enough digits to hide binary rounding, so that 0.1 * 3 reads 0.3.
  constexpr int Digits = 14;
  // Fourteen digits with a sign, a point and an exponent or leading zeros fit easily, so the error
  // code of to_chars is not looked at. From 1e14 on, the output switches to exponent form.
  char buffer[32];
  // Adding zero turns -0 into 0.
  return {buffer, std::to_chars(buffer, std::end(buffer), value + 0.0, std::chars_format::general, Digits).ptr};
}

/// The value of what stands between `$(` and `)`.
std::string Evaluate(std::string_view inner, const Variables& variables, const Data& place) {
  const std::size_t colon = inner.find(':');
  const std::string_view expression = inner.substr(0, colon);
  // A bare name keeps its text as written and need not be a number. The check for an empty
  // expression sends '$()' to Arithmetic, which refuses it.
  std::string result = !expression.empty() && LeadingName(expression) == expression
                           ? TextOf(expression, variables, place)
                           : FormatNumber(Arithmetic(expression, variables, place).Evaluate());
  if (colon != std::string_view::npos) {
    const int width = Data::Scalar(std::string(inner.substr(colon + 1)), place.Origin()).Int();
    // The width counts the minus sign, and zeros go after it: with width 3, '7' becomes '007' and
    // '-7' becomes '-07'. A longer result is not cut.
    result.insert(result.starts_with('-') ? 1 : 0, std::max(0, width - static_cast<int>(result.size())), '0');
  }
  return result;
}

/// The index of the bracket that closes the one at the start of `text`.
std::size_t ClosingBracket(std::string_view text, const Data& place) {
  int depth = 0;
  // Counting depth skips inner pairs: for '(a*(b+1))' the answer is 8, not 7.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  place.Fail("'$(' is not closed; inside {...} or [...], a text with a comma needs quotes");
}

}  // namespace

std::string SubstituteText(std::string_view text, const Variables& variables, const Data& place) {
  std::string result;
  // Replacements go straight to 'result' and are not scanned again, so a dollar sign inside a
  // value stays as it is.
  for (std::size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('(')) {
      const std::size_t end = ClosingBracket(text, place);
      result += Evaluate(text.substr(1, end - 1), variables, place);
      text.remove_prefix(end + 1);
    } else if (const std::string_view name = LeadingName(text); !name.empty()) {
      result += TextOf(name, variables, place);
      text.remove_prefix(name.size());
    } else {
      // '$$' gives one dollar sign, so '$$name' comes out as '$name'. A dollar sign before
      // anything else, or at the end, is kept.
      result += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
    }
  }
  return result += text;
}

Data SubstituteScalar(const Data& scalar, const Variables& variables) {
  const std::string_view text = scalar.Text();
  // The size check keeps a lone '$' out, since the empty rest would equal its own empty name.
  if (text.size() > 1 && text.front() == '$' && LeadingName(text.substr(1)) == text.substr(1)) {
    // A scalar value falls through to the line below, so the new node has the origin of the place
    // that uses it.
    if (const Data& value = Lookup(text.substr(1), variables, scalar); !value.IsScalar()) return value;
  }
  return Data::Scalar(SubstituteText(text, variables, scalar), scalar.Origin());
}

}  // namespace yaml
