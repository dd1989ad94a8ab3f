// A focused text field's keys through the headless back end, each case one frame of events.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/UiControls.hpp"
#include "platform/headless/HeadlessTextMetrics.hpp"
#include "support/EngineFixture.hpp"

namespace nocturo {
namespace {

// A field's state written as its text with marks: "|" the caret, "[" and "]" the ends of the
// selection ("Tok|[yo]": "yo" selected, the caret before it).
struct Marked {
  std::string text;
  size_t caret = 0, anchor = 0;
};

Marked parse(const std::string& marked) {
  Marked m;
  std::optional<size_t> open, close;
  for (char c : marked) {
    if (c == '|') m.caret = m.text.size();
    else if (c == '[') open = m.text.size();
    else if (c == ']') close = m.text.size();
    else m.text.push_back(c);
  }
  m.anchor = m.caret;
  if (open && close) m.anchor = m.caret == *open ? *close : *open;
  return m;
}

std::string marked(const InputField& f) {
  const size_t from = std::min(f.caret, f.selectionAnchor), to = std::max(f.caret, f.selectionAnchor);
  std::string out;
  for (size_t at = 0; at <= f.text.size(); ++at) {
    if (from != to && at == to) out += ']';
    if (at == f.caret) out += '|';
    if (from != to && at == from) out += '[';
    if (at < f.text.size()) out += f.text[at];
  }
  return out;
}

class TextEntryTest : public testing::EngineFixture {
 protected:
  TextEntryTest() {
    SceneObject& canvas = scene().create("Canvas");
    canvas.addComponent<Canvas>();
    fieldObject = &scene().create("Search", &canvas);
    auto& rect = fieldObject->addComponent<RectTransform>();
    rect.sizeDelta = {600, 80};
    fieldObject->addComponent<TextLabel>().fontSize = 40;
    field = &fieldObject->addComponent<InputField>();
    field->onValueChanged = [this](const std::string& t) { changes.push_back(t); };
    field->onEndEdit = [this](const std::string& t) { ends.push_back(t); };
    field->onSubmit = [this](const std::string& t) { submits.push_back(t); };
    frames(1);
  }

  void start(const std::string& state, size_t limit = 0) {
    const Marked m = parse(state);
    field->text = m.text;
    field->caret = m.caret;
    field->selectionAnchor = m.anchor;
    field->characterLimit = limit;
    field->notice.clear();
    field->focused = true;
    frames(1);
    changes.clear();
  }

  // One step as a user makes it: "left" a key's press and release, "shift+left" and
  // "ctrl+a" with the modifier held around it, "repeat:backspace" the system's repeat of a
  // held key, "type:Köln" committed text.
  void queue(const std::string& step) {
    HeadlessInput& in = backend_.input;
    if (step.starts_with("type:")) return in.typeText(step.substr(5));
    if (step.starts_with("repeat:")) return in.repeatKey(step.substr(7));
    in.tapChord(step);
  }

  void play(const std::vector<std::string>& steps) {
    for (const std::string& s : steps) queue(s);
    frames(1);
  }

  SceneObject* fieldObject = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> changes, ends, submits;
};

TEST_F(TextEntryTest, KeysEditByWholeCodePoints) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<std::string> steps;
    std::string expected;
  };
  const Case cases[] = {
      {"left over a two-byte letter", "Zürich|", {"left", "left", "left", "left"}, "Zü|rich"},
      {"right over a three-byte one", "|東京", {"right"}, "東|京"},
      {"right at the end stays", "ab|", {"right"}, "ab|"},
      {"home", "Tokyo|", {"home"}, "|Tokyo"},
      {"end", "|Tokyo", {"end"}, "Tokyo|"},
      {"up and down are the line's ends", "To|kyo", {"up", "type:x", "down"}, "xTokyo|"},
      {"typing at the caret", "Z|rich", {"type:ü"}, "Zü|rich"},
      {"keys and text in the order typed", "|", {"type:ab", "left", "type:X"}, "aX|b"},
      {"backspace takes the whole letter", "Zü|rich", {"backspace"}, "Z|rich"},
      {"delete takes the letter after", "Z|ürich", {"delete"}, "Z|rich"},
      {"backspace at the start", "|abc", {"backspace"}, "|abc"},
      {"delete at the end", "abc|", {"delete"}, "abc|"},
      {"a held backspace repeats", "Zürich|", {"backspace", "repeat:backspace", "repeat:backspace"}, "Zür|"},
      {"a held arrow repeats", "abc|", {"left", "repeat:left"}, "a|bc"},
      {"a letter key without text adds nothing", "ab|", {"a"}, "ab|"},
      {"shift+left selects", "Tokyo|", {"shift+left", "shift+left"}, "Tok|[yo]"},
      {"shift+right selects", "|東京都", {"shift+right", "shift+right"}, "[東京]|都"},
      {"shift+home", "São Paulo|", {"shift+home"}, "|[São Paulo]"},
      {"shift+end from the middle", "Sã|o Paulo", {"shift+end"}, "Sã[o Paulo]|"},
      {"selection shrinks back", "Tok|[yo]", {"shift+right"}, "Toky|[o]"},
      {"left leaves a selection at its start", "Tok|[yo]", {"left"}, "Tok|yo"},
      {"right leaves it at its end", "Tok|[yo]", {"right"}, "Tokyo|"},
      {"select all", "Wi|en", {"ctrl+a"}, "[Wien]|"},
      {"typing replaces the selection", "[Paris]|", {"type:Köln"}, "Köln|"},
      {"backspace deletes the selection", "M[ünch]|en", {"backspace"}, "M|en"},
      {"delete deletes it too", "M|[ünch]en", {"delete"}, "M|en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.start);
    play(c.steps);
    EXPECT_EQ(marked(*field), c.expected);
    EXPECT_TRUE(field->focused);
  }
}

TEST_F(TextEntryTest, CutCopyAndPasteGoThroughTheClipboard) {
  struct Case {
    const char* name;
    std::string start;
    std::string clipboard;
    std::vector<std::string> steps;
    std::string expected;
    std::string clipboardAfter;
  };
  const Case cases[] = {
      {"copy", "[Zürich]|", "", {"ctrl+c"}, "[Zürich]|", "Zürich"},
      {"cut", "Zü[rich]|", "", {"ctrl+x"}, "Zü|", "rich"},
      {"paste at the caret", "|, Russia", "Москва", {"ctrl+v"}, "Москва|, Russia", "Москва"},
      {"paste over a selection", "[Pari]|s", "Lyon", {"ctrl+v"}, "Lyon|s", "Lyon"},
      {"pasted lines join on one", "|", "\nNew York\r\nUSA\n", {"ctrl+v"}, "New York USA|", "\nNew York\r\nUSA\n"},
      {"copy without a selection keeps the clipboard", "abc|", "kept", {"ctrl+c"}, "abc|", "kept"},
      {"cut without a selection deletes nothing", "abc|", "kept", {"ctrl+x"}, "abc|", "kept"},
      {"shift+delete cuts", "[ab]|c", "", {"shift+delete"}, "|c", "ab"},
      {"shift+insert pastes", "c|", "ab", {"shift+insert"}, "cab|", "ab"},
      {"select all and copy", "Wien|", "", {"ctrl+a", "ctrl+c", "end"}, "Wien|", "Wien"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().clipboard().setText(c.clipboard);
    start(c.start);
    play(c.steps);
    EXPECT_EQ(marked(*field), c.expected);
    EXPECT_EQ(engine().clipboard().text(), c.clipboardAfter);
  }
}

TEST_F(TextEntryTest, TheLimitKeepsWholeCodePointsAndSaysWhatItKeptOut) {
  struct Case {
    const char* name;
    std::string start;
    size_t limit;
    std::vector<std::string> steps;
    std::string expected;
    bool notice;
  };
  const Case cases[] = {
      {"typed past the limit", "Tokyo|", 6, {"type:!!"}, "Tokyo!|", true},
      {"up to the limit is no loss", "Tokyo|", 6, {"type:!"}, "Tokyo!|", false},
      {"three-byte letters counted once", "ab|", 4, {"type:東京都庁"}, "ab東京|", true},
      {"a full field takes nothing more", "abcd|", 4, {"type:e"}, "abcd|", true},
      {"a selection makes room", "[Tokyo]|", 5, {"type:Wien"}, "Wien|", false},
      {"deleting clears the notice", "abcd|", 4, {"type:e", "backspace"}, "abc|", false},
      {"pasting past the limit", "|", 3, {"ctrl+v"}, "Mos|", true},
  };
  engine().clipboard().setText("Moscow");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.start, c.limit);
    play(c.steps);
    EXPECT_EQ(marked(*field), c.expected);
    EXPECT_EQ(field->notice, c.notice ? std::to_string(c.limit) + " characters at most" : "");
    frames(1);
    EXPECT_EQ(field->look.notice.width > 0, c.notice) << "the notice is said in the field";
  }
}

TEST_F(TextEntryTest, ReturnSubmitsEscapeLeavesAndNeitherReachesOtherComponents) {
  start("Wien|");
  play({"type:er", "return", "type:ignored"});
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(field->text, "Wiener");
  EXPECT_EQ(changes, (std::vector<std::string>{"Wiener"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Wiener"}));
  EXPECT_EQ(submits, (std::vector<std::string>{"Wiener"}));
  EXPECT_FALSE(engine().input().getKeyDown("return")) << "the field's Return";

  start("Wien|");
  play({"left", "escape"});
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ends.size(), 2u);
  EXPECT_EQ(submits.size(), 1u) << "Escape does not search";
  EXPECT_FALSE(engine().input().getKeyDown("left")) << "an arrow typed into the field swipes no page";
  EXPECT_FALSE(engine().input().getKeyDown("escape"));

  play({"left"});
  EXPECT_TRUE(engine().input().getKeyDown("left")) << "out of the field the keys are the app's again";
  play({"type:more"});
  EXPECT_EQ(field->text, "Wien");
}

TEST_F(TextEntryTest, TheCaretBlinksAndShowsAgainWhenTyping) {
  start("Tokyo|");
  EXPECT_GT(field->look.caret.width, 0);
  frames(33);  // past half a blink period: the off half
  EXPECT_EQ(field->look.caret.width, 0);
  EXPECT_NEAR(engine().ui().secondsToCaretBlink(), UiSystem::kBlinkPeriod - 34 / 60.0, 1e-6);
  play({"type:!"});
  EXPECT_GT(field->look.caret.width, 0) << "typing shows it at once";
  frames(33);
  EXPECT_EQ(field->look.caret.width, 0);
  frames(32);
  EXPECT_GT(field->look.caret.width, 0) << "and it comes back";
  play({"escape"});
  EXPECT_EQ(field->look.caret.width, 0);
  EXPECT_EQ(engine().ui().secondsToCaretBlink(), std::numeric_limits<double>::infinity());
}

TEST_F(TextEntryTest, ALongEntryScrollsInsideTheFieldToKeepTheCaretInView) {
  start("|", 200);
  play({"type:" + std::string(300, 'w')});
  ASSERT_EQ(field->text.size(), 200u);
  frames(1);
  const ScreenRect bounds = fieldObject->getComponent<RectTransform>()->screenRect;
  const InputFieldLook& look = field->look;
  auto inside = [&bounds](const ScreenRect& r) {
    return r.x >= bounds.x && r.y >= bounds.y && r.x + r.width <= bounds.x + bounds.width &&
           r.y + r.height <= bounds.y + bounds.height;
  };
  EXPECT_TRUE(inside(look.textArea));
  EXPECT_TRUE(inside(look.caret));
  EXPECT_GT(look.caret.width, 0);
  EXPECT_LT(look.textX, look.textArea.x) << "scrolled";
  bool drawn = false;
  for (const UiDraw& d : backend_.renderer().lastFrame().ui) {
    if (d.kind != UiDraw::Kind::Text || d.text != field->text) continue;
    drawn = true;
    EXPECT_TRUE(inside(d.clip)) << "the text is clipped to the field";
  }
  EXPECT_TRUE(drawn);

  play({"home"});
  EXPECT_EQ(field->look.textX, field->look.textArea.x) << "back at the start, the text is too";
}

TEST_F(TextEntryTest, TheClearControlEmptiesTheFieldAndATapPlacesTheCaret) {
  start("Zürich|");
  const ScreenRect clear = field->look.clear;
  ASSERT_GT(clear.width, 0);
  tap(clear.center());
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(changes, (std::vector<std::string>{""}));
  frames(1);
  EXPECT_EQ(field->look.clear.width, 0) << "no clear control on an empty field";

  play({"type:Zürich"});
  play({"escape"});
  // Nearer the second letter's end than the third's in the headless font's fixed advance.
  const float advance = HeadlessTextMetrics::kAdvance * static_cast<float>(field->look.fontSize);
  const float x = field->look.textArea.x + 2.4f * advance;
  tap({x, field->look.textArea.center().y});
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(marked(*field), "Zü|rich");
}

}  // namespace
}  // namespace nocturo
