/*
 * Turns the pictures shown in a frame into create, update and destroy commands for textures. Calls
 * go beginFrame, then use for each shown slot, then endFrame; outside that span use returns 0.
 */
#include "platform/TextureRegistry.hpp"

namespace nocturo {

void TextureRegistry::beginFrame(std::vector<TextureCommand>& commands) {
  commands_ = &commands;
  for (auto& [key, slot] : slots_) slot.used = false;
}

TextureId TextureRegistry::use(const void* holder, const std::string& key, const std::shared_ptr<const Image>& image) {
  if (!image || !commands_) return 0;
  // A slot made here has id 0, which marks it as having no texture yet.
  Slot& slot = slots_[{holder, key}];
  if (slot.id == 0) {
    slot.id = next_++;
    slot.image = image;
    commands_->push_back({TextureCommand::Op::Create, slot.id, image});
  } else if (slot.image != image) {
    slot.image = image;
    commands_->push_back({TextureCommand::Op::Update, slot.id, image});
  }
  slot.used = true;
  return slot.id;
}

void TextureRegistry::endFrame() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (it->second.used) {
      ++it;
      continue;
    }
    if (commands_) commands_->push_back({TextureCommand::Op::Destroy, it->second.id, nullptr});
    it = slots_.erase(it);
  }
  commands_ = nullptr;
}

}  // namespace nocturo
