#pragma once

namespace nocturo {

class RectTransform;

// What a recycling list asks of its data: how many entries, how long each one is along the
// scroll axis, and an item filled for an entry.
class IRecyclableItemsScrollContentDataProvider {
 public:
  virtual ~IRecyclableItemsScrollContentDataProvider() = default;
  virtual int DataCount() = 0;
  // Length along the axis, layout units, for 0 <= index < DataCount().
  virtual float GetItemScale(int index) = 0;
  // An item filled for entry index. recyclableItem is a live item offered for reuse, or null;
  // the provider may fill and return it, or return another item.
  virtual RectTransform* GetItem(int index, RectTransform* recyclableItem) = 0;
};

}  // namespace nocturo
