#include "platform/Json.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/DecimalText.hpp"

namespace nocturo {
namespace {

// Builds a JsonValue from nlohmann's SAX events; number_float hands over the literal text.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(size_t maxDepth) : maxDepth_(maxDepth) {}

  JsonValue root;
  std::string failure;

  bool null() override { return put(JsonValue{}); }
  bool boolean(bool v) override {
    JsonValue j = JsonValue::of(JsonValue::Kind::Bool);
    j.boolean = v;
    return put(std::move(j));
  }
  // Whole numbers arrive converted and are turned back into digits; those too large for 64 bits
  // come through number_float with their literal.
  bool number_integer(number_integer_t v) override { return number(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return number(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& literal) override { return number(literal); }
  bool string(string_t& v) override {
    JsonValue j = JsonValue::of(JsonValue::Kind::String);
    j.text = std::move(v);
    return put(std::move(j));
  }
  bool binary(binary_t&) override { return fail("binary values are not JSON text"); }
  bool start_object(std::size_t) override { return open(JsonValue::Kind::Object); }
  bool key(string_t& k) override {
    // The key is an event of its own ahead of its value, so it is held until insert takes it.
    pendingKey_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(JsonValue::Kind::Array); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    return fail("not JSON at byte " + std::to_string(position) + ": " + e.what());
  }

 private:
  // Returning false from an event stops the parser; the first reason given is the one parseJson
  // reports.
  bool fail(std::string why) {
    if (failure.empty()) failure = std::move(why);
    return false;
  }
  bool number(const std::string& literal) {
    JsonValue j = JsonValue::of(JsonValue::Kind::Number);
    j.text = literal;
    return put(std::move(j));
  }
  // Returns the place where the value now lives, so that open can go on filling it there. With no
  // container open, the value is the root.
  JsonValue* insert(JsonValue value) {
    if (stack_.empty()) {
      root = std::move(value);
      return &root;
    }
    JsonValue* parent = stack_.back();
    if (parent->kind == JsonValue::Kind::Array) {
      parent->items.push_back(std::move(value));
      return &parent->items.back();
    }
    parent->members.emplace_back(std::move(pendingKey_), std::move(value));
    return &parent->members.back().second;
  }
  bool put(JsonValue value) {
    insert(std::move(value));
    return true;
  }
  bool open(JsonValue::Kind kind) {
    // Checked before the container is added: with a limit of 2, [[1]] passes and [[[1]]] fails at
    // its third bracket. This also bounds the recursion of writeJson over a parsed tree.
    if (stack_.size() >= maxDepth_) return fail("JSON nested deeper than " + std::to_string(maxDepth_));
    stack_.push_back(insert(JsonValue::of(kind)));
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  size_t maxDepth_;
  // The open containers, outermost first. The pointers lead into vectors that move their elements
  // when they grow, but only the innermost open container grows, and nothing on the stack lies
  // inside its vector.
  std::vector<JsonValue*> stack_;
  std::string pendingKey_;
};

}  // namespace

JsonValue JsonValue::of(Kind kind) {
  JsonValue v;
  v.kind = kind;
  return v;
}

JsonValue JsonValue::string(std::string text) {
  JsonValue v = of(Kind::String);
  v.text = std::move(text);
  return v;
}

JsonValue JsonValue::flag(bool value) {
  JsonValue v = of(Kind::Bool);
  v.boolean = value;
  return v;
}

JsonValue JsonValue::number(std::string literal) {
  JsonValue v = of(Kind::Number);
  v.text = std::move(literal);
  return v;
}

JsonValue JsonValue::number(float value) {
  if (!std::isfinite(value)) return of(Kind::Null);  // JSON has no NaN or infinity
  char buffer[32];
  auto [end, ec] = writeShortest(buffer, buffer + sizeof buffer, value);
  return number(ec == std::errc() ? std::string(buffer, end) : "0");
}

JsonValue JsonValue::number(int value) { return number(std::to_string(value)); }

JsonValue& JsonValue::set(std::string key, JsonValue value) {
  kind = Kind::Object;
  // Appends without looking for the key: if it is set twice, member finds the first and writeJson
  // writes both.
  members.emplace_back(std::move(key), std::move(value));
  return *this;
}

// Returns a pointer into members, which a later set on this object may invalidate, or null when
// the key is absent.
const JsonValue* JsonValue::member(const std::string& key) const {
  for (const auto& [k, v] : members)
    if (k == key) return &v;
  return nullptr;
}

Result<JsonValue> parseJson(const std::string& body, JsonLimits limits) {
  if (body.size() > limits.maxBytes)
    return Error{"JSON body of " + std::to_string(body.size()) + " bytes exceeds the limit"};
  Builder builder(limits.maxDepth);
  // The last two flags demand that nothing but whitespace follows the document, and refuse
  // comments.
  bool ok = nlohmann::json::sax_parse(body, &builder, nlohmann::json::input_format_t::json, true, false);
  if (!ok) return Error{builder.failure.empty() ? "not JSON" : builder.failure};
  // A member of a local is not moved on return by itself; without std::move the whole tree would
  // be copied.
  return std::move(builder.root);
}

namespace {

// Text from the web may hold bytes that are not UTF-8: each is written as U+FFFD rather than
// failing the whole document.
std::string quotedText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string writeJson(const JsonValue& value) {
  switch (value.kind) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Bool: return value.boolean ? "true" : "false";
    // Written as stored, so a literal such as 1.50 comes out unchanged.
    case JsonValue::Kind::Number: return value.text;
    case JsonValue::Kind::String: return quotedText(value.text);
    case JsonValue::Kind::Array: {
      std::string out = "[";
      for (size_t i = 0; i < value.items.size(); ++i) {
        if (i) out += ',';
        out += writeJson(value.items[i]);
      }
      return out + "]";
    }
    case JsonValue::Kind::Object: {
      std::string out = "{";
      for (size_t i = 0; i < value.members.size(); ++i) {
        if (i) out += ',';
        out += quotedText(value.members[i].first);
        out += ':';
        out += writeJson(value.members[i].second);
      }
      return out + "}";
    }
  }
  return "null";
}

namespace json_detail {

Result<bool> readScalar(const JsonValue& v, std::string& out) {
  // Null is no error in any of these overloads and leaves out untouched, so a default set by the
  // caller survives.
  if (v.kind == JsonValue::Kind::Null) return true;
  // A number is accepted as text too and yields its literal.
  if (v.kind != JsonValue::Kind::String && v.kind != JsonValue::Kind::Number)
    return Error{"expected text"};
  out = v.text;
  return true;
}

Result<bool> readScalar(const JsonValue& v, double& out) {
  if (v.kind == JsonValue::Kind::Null) return true;
  if (v.kind != JsonValue::Kind::Number) return Error{"expected a number"};
  out = std::strtod(v.text.c_str(), nullptr);
  return true;
}

Result<bool> readScalar(const JsonValue& v, float& out) {
  double wide = 0;
  if (auto r = readScalar(v, wide); !r) return r;
  // Null passes the call above with wide still 0, which must not overwrite out.
  if (v.kind == JsonValue::Kind::Number) out = static_cast<float>(wide);
  return true;
}

Result<bool> readScalar(const JsonValue& v, int& out) {
  if (v.kind == JsonValue::Kind::Null) return true;
  if (v.kind != JsonValue::Kind::Number) return Error{"expected a number"};
  // strtoll sets errno on overflow but never clears it, so an old value would look like a failure.
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(v.text.c_str(), &end, 10);
  // *end catches a literal read only in part: 1.5 stops at the point and 1e3 at the e, so both are
  // refused. 3000000000 fits a long long but not a 32-bit int, hence the range check.
  if (errno != 0 || *end != '\0' || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    return Error{"expected a whole number in range, got " + v.text};
  out = static_cast<int>(value);
  return true;
}

Result<bool> readScalar(const JsonValue& v, bool& out) {
  if (v.kind == JsonValue::Kind::Null) return true;
  if (v.kind != JsonValue::Kind::Bool) return Error{"expected true or false"};
  out = v.boolean;
  return true;
}

}  // namespace json_detail
}  // namespace nocturo
