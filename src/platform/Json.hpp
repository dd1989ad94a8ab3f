#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Result.hpp"

namespace nocturo {

struct JsonMember;

// A parsed JSON document. Numbers keep their literal text, so a record field that holds text
// receives "35.6812967" exactly as the body wrote it.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // string content, or a number's literal
  std::vector<JsonValue> items;
  // A vector of a type completed below, not of std::pair<std::string, JsonValue>: a pair
  // would need JsonValue complete inside its own definition, which clang refuses.
  std::vector<JsonMember> members;

  static JsonValue of(Kind kind);
  static JsonValue string(std::string text);
  static JsonValue flag(bool value);
  // A number written as the given literal ("35.681297").
  static JsonValue number(std::string literal);
  // The shortest text that reads back as the same float.
  static JsonValue number(float value);
  static JsonValue number(int value);
  // Appends a member to an object (keeps the order of insertion).
  JsonValue& set(std::string key, JsonValue value);
  const JsonValue* member(const std::string& key) const;
};

// One member of an object: its key and its value.
struct JsonMember {
  JsonMember(std::string key, JsonValue value) : first(std::move(key)), second(std::move(value)) {}
  std::string first;
  JsonValue second;
};

struct JsonLimits {
  size_t maxBytes = 1u << 20;  // the web services answer in a few KB
  size_t maxDepth = 64;
};

Result<JsonValue> parseJson(const std::string& body, JsonLimits limits = {});
// Compact JSON text; numbers are written as their literal, strings escaped.
std::string writeJson(const JsonValue& value);

// A record names its fields in a static member function:
//   static constexpr auto jsonFields() { return std::tuple{jsonField("lat", &Loc::lat), …}; }
template <typename Record, typename Member>
struct JsonField {
  const char* name;
  Member Record::*member;
};
template <typename Record, typename Member>
constexpr JsonField<Record, Member> jsonField(const char* name, Member Record::*member) {
  return {name, member};
}

template <typename T>
concept JsonRecord = requires { T::jsonFields(); };

namespace json_detail {

Result<bool> readScalar(const JsonValue& v, std::string& out);
Result<bool> readScalar(const JsonValue& v, float& out);
Result<bool> readScalar(const JsonValue& v, double& out);
Result<bool> readScalar(const JsonValue& v, int& out);
Result<bool> readScalar(const JsonValue& v, bool& out);

template <typename T>
Result<bool> readInto(const JsonValue& v, T& out);

template <typename T>
Result<bool> readList(const JsonValue& v, std::vector<T>& out) {
  if (v.kind == JsonValue::Kind::Null) return true;
  if (v.kind != JsonValue::Kind::Array) return Error{"expected a list"};
  out.clear();
  out.reserve(v.items.size());
  for (size_t i = 0; i < v.items.size(); ++i) {
    T item{};
    if (auto r = readInto(v.items[i], item); !r) {
      // Appended piece by piece: GCC 12 at -O2 warns falsely (-Wrestrict) on "[" + std::string.
      std::string where = "[";
      where += std::to_string(i);
      where += "]: ";
      return Error{where + r.error()};
    }
    out.push_back(std::move(item));
  }
  return true;
}

template <JsonRecord T>
Result<bool> readRecord(const JsonValue& v, T& out) {
  if (v.kind == JsonValue::Kind::Null) return true;
  if (v.kind != JsonValue::Kind::Object) return Error{"expected an object"};
  Result<bool> outcome = true;
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& f) {
          if (!outcome) return;
          if (const JsonValue* m = v.member(f.name))
            if (auto r = readInto(*m, out.*(f.member)); !r) outcome = Error{std::string(f.name) + ": " + r.error()};
        };
        (one(field), ...);
      },
      T::jsonFields());
  return outcome;
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
Result<bool> readInto(const JsonValue& v, T& out) {
  if constexpr (JsonRecord<T>) return readRecord(v, out);
  else if constexpr (IsVector<T>::value) return readList(v, out);
  else return readScalar(v, out);
}

}  // namespace json_detail

// Fills a record by field name: unknown keys are ignored, missing ones keep their defaults,
// a field of the wrong type fails with its path.
template <JsonRecord T>
Result<T> readJsonRecord(const std::string& body, JsonLimits limits = {}) {
  auto document = parseJson(body, limits);
  if (!document) return Error{document.error()};
  T record{};
  if (auto r = json_detail::readRecord(*document, record); !r) return Error{"JSON " + r.error()};
  return record;
}

}  // namespace nocturo
