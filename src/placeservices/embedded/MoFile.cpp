#include "placeservices/embedded/MoFile.hpp"

#include <cstdint>
#include <cstring>

#include "core/Files.hpp"

namespace nocturo {
namespace {

constexpr uint32_t kMagic = 0x950412de;

uint32_t swapped(uint32_t v) { return __builtin_bswap32(v); }

class Reader {
 public:
  Reader(const std::string& bytes, bool swap) : bytes_(bytes), swap_(swap) {}
  bool word(size_t at, uint32_t& value) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) return false;
    std::memcpy(&value, bytes_.data() + at, 4);
    if (swap_) value = swapped(value);
    return true;
  }
  // The text of the (length, offset) pair at `at`.
  bool text(size_t at, std::string& out) const {
    uint32_t length = 0, offset = 0;
    if (!word(at, length) || !word(at + 4, offset)) return false;
    if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
    out.assign(bytes_.data() + offset, length);
    return true;
  }

 private:
  const std::string& bytes_;
  bool swap_;
};

}  // namespace

Result<std::vector<std::pair<std::string, std::string>>> readMoFile(const std::string& path) {
  auto bytes = Files::readText(path);
  if (!bytes) return Error{bytes.error()};
  uint32_t magic = 0;
  if (bytes->size() < 20) return Error{path + " is not a message catalogue"};
  std::memcpy(&magic, bytes->data(), 4);
  if (magic != kMagic && swapped(magic) != kMagic) return Error{path + " is not a message catalogue"};
  const Reader r(*bytes, magic != kMagic);
  uint32_t count = 0, originals = 0, translations = 0;
  r.word(8, count);
  r.word(12, originals);
  r.word(16, translations);
  if (count > bytes->size() / 16) return Error{path + " is cut short"};
  std::vector<std::pair<std::string, std::string>> messages;
  messages.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    std::pair<std::string, std::string> m;
    if (!r.text(originals + size_t{i} * 8, m.first) || !r.text(translations + size_t{i} * 8, m.second))
      return Error{path + " points outside itself"};
    if (!m.first.empty()) messages.push_back(std::move(m));
  }
  return messages;
}

}  // namespace nocturo
