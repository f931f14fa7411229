#pragma once
// "Play a deal by code": a small panel over the new-game sheet with a text field for a deal
// code. The field takes typed text (SDL text input on the desktop) and pasted text (the Paste
// button or Ctrl+V), keeps only the characters of codes, upper-cased and grouped as the game
// writes codes, and shows a blinking caret after the last one; Backspace takes the last one
// away. A character that is in no code is refused at once with a message naming it. Play (or
// Enter) starts the code's deal; a code that does not read gets a clear message and changes
// nothing. The back key and the close button close the panel.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "panels/BasePopupPanel.h"

namespace tessaly {

class Image;
class Text;
struct PanelStyle;

class DealCodePanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/DealCodePanel";
  // The longest code (four suits), in code characters.
  static constexpr std::size_t MaxCharacters = 104;
  static constexpr std::size_t GroupsPerLine = 6;
  static constexpr float CaretBlinkSeconds = 0.53f;

  // What the panel needs from the desktop (the clipboard comes through CodeClipboard).
  struct Services {
    std::function<void(bool on)> textInput;  // typed text on while the panel shows
  };

  static DealCodePanel* Instance;
  static Node* Build(Node* parent, const PanelStyle& style, Services services);
  // Creates the panel on the main panel canvas when there is none, and shows it on top.
  static void Open(PanelFromSource from);

  void ShowPanel() override;
  void HidePanel() override;
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;

  // Typed or pasted text: its code characters join the field, unless it holds a character
  // that is in no code or would make the field longer than any code (a message says so). A
  // pasted whole code takes the field's place.
  void Type(std::string_view text);
  void Erase();
  void Paste();
  // Starts the deal of the code in the field, or says why it cannot.
  void Play();

  bool Shown() const { return shown_; }
  // The code characters in the field, without dashes.
  const std::string& Typed() const { return typed_; }
  // The field as shown: groups of four joined by dashes.
  std::string Written() const;
  // The key of the message under the field ("DealCode.Hint" while nothing went wrong).
  const std::string& MessageKey() const { return messageKey_; }
  const std::string& MessageText() const;

 protected:
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void ShowHint();
  void ShowMessage(const std::string& key, const std::string& fallback,
                   const std::vector<std::string>& args = {});
  void RefreshField();
  bool OnTop() const;
  void OnKey(const std::string& key, bool ctrl, bool shift);

  Services services_;
  Node* box_ = nullptr;
  std::vector<Text*> lines_;
  Image* caret_ = nullptr;
  Text* message_ = nullptr;
  std::string typed_;
  std::string messageKey_;
  float blink_ = 0;
  bool shown_ = false;
  int keyConnection_ = 0;
  int textConnection_ = 0;
};

}  // namespace tessaly
