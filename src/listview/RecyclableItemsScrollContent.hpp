#pragma once
#include <deque>
#include <vector>

#include "listview/Direction.hpp"
#include "listview/IRecyclableItemsScrollContentDataProvider.hpp"
#include "platform/Component.hpp"
#include "core/Vector.hpp"

namespace nocturo {

class RectTransform;

// Space before the first and after the last item, layout units.
struct Padding {
  int top = 0, right = 0, bottom = 0, left = 0;
};

// The content of a scroll view for long lists of items of varying length: keeps N live items
// and hands them back to the provider for reuse as they scroll out. Sits on an object with a
// RectTransform below (or with) a ScrollRect.
class RecyclableItemsScrollContent : public Component {
 public:
  Padding padding;
  int spacing = 0;
  Direction direction = Direction::Vertical;
  int instantateItemCount = 7;  // N
  // The live items in scroll order. An entry is null where the provider had no item to give
  // (more live slots than entries); such slots stay empty until a rebuild fills them.
  std::deque<RectTransform*> items;
  float diffPreFramePosition = 0;
  int currentItemNo = 0;  // data index of the first live item; may be negative
  std::vector<float> positionCaches;
  IRecyclableItemsScrollContentDataProvider* dataProvider = nullptr;
  RectTransform* contentRect = nullptr;

  void start() override;
  void update() override;

  void Initialize(IRecyclableItemsScrollContentDataProvider* provider);
  void Reflesh() { Initialize(dataProvider); }
  // 0 without a provider or entries; else the provider's length for index clamped to the data.
  float GetItemScale(int index);
  float GetPositionCache(int index);
  Vector2 GetPosition(int index);
  RectTransform* GetItem(int index, RectTransform* recyclableItem);
  RectTransform* ownRect();
  // x of the anchored position for Horizontal, negated y for Vertical: falls toward later items.
  float scrollPosition();

 private:
  void recycleForward();
  void recycleBackward();
  void resizeContent();
};

}  // namespace nocturo
