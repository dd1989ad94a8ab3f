#pragma once

namespace nocturo {

class Engine;
class RecyclableItemsScrollContent;
class SceneObject;

enum class SampleList { Simple, MultipleTypes };

struct SampleListScene {
  SceneObject* view = nullptr;                      // carries the ScrollRect, 600 × 500 units
  RecyclableItemsScrollContent* content = nullptr;  // the scroller, on the view's child "Content"
  SceneObject* provider = nullptr;                  // carries the sample provider
};

// Registers the item templates "Prefabs/Cell" (100 units high) and "Prefabs/Cell2" (160 units,
// with a button) and builds a vertical list under parent with one of the two sample providers.
SampleListScene composeSampleList(Engine& engine, SceneObject* parent, SampleList which);

}  // namespace nocturo
