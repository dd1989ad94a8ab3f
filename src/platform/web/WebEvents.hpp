#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/web/events/BrowserEvents.hpp"

namespace nocturo {

// Listens to the page through html5.h and queues what arrives, as plain BrowserEvents, for
// the next frame (BrowserInput turns them into the engine's input there). The listeners do
// nothing else, so that everything with meaning is tested off the browser.
// - Touches, mouse and wheel on the canvas; the page's defaults are cancelled, so a touch
//   neither scrolls or zooms the page nor makes up mouse events of its own.
// - Keys on the window; the default of a key the app takes is cancelled, the browser's own
//   shortcuts keep working (keyTakenFromBrowser).
// - Resizes of the window and changes of the page's visibility raise `changed` for the
//   frame loop: the canvas is fitted again at the next frame.
class WebEvents {
 public:
  explicit WebEvents(const std::string& canvasSelector);
  ~WebEvents();
  WebEvents(const WebEvents&) = delete;
  WebEvents& operator=(const WebEvents&) = delete;

  // Something arrived since take() was last called.
  bool waiting() const { return !queue_.empty() || changed_; }
  std::vector<BrowserEvent> take();
  void push(BrowserEvent event) { queue_.push_back(std::move(event)); }
  void markChanged() { changed_ = true; }
  bool hidden() const { return hidden_; }
  void setHidden(bool hidden);
  // Called as the page is hidden, at once: a hidden page gets no animation frames, and a
  // phone's browser may end it without another word.
  void whenHidden(std::function<void()> call) { whenHidden_ = std::move(call); }

 private:
  void listen(bool on);

  std::string canvas_;
  std::vector<BrowserEvent> queue_;
  bool changed_ = false;
  bool hidden_ = false;
  std::function<void()> whenHidden_;
};

}  // namespace nocturo
