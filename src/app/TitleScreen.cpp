/*
 * Builds the title canvas from a background, two labels and a fan of five cards, then fits it to
 * the screen. Layout is called once directly and again on each resize; it changes only the
 * canvas's reference size and the background picture. The resize handler shares ownership of the
 * TitleScreen state, which keeps it alive after ShowTitleScreen returns.
 */
#include "app/TitleScreen.h"

#include <array>
#include <string>

#include "app/GameSession.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {
namespace {

constexpr float kCardWidth = 92;
constexpr float kCardHeight = 132;

Sprite LoadSprite(Platform& platform, const std::string& resource) {
  Renderer& renderer = platform.GetRenderer();
  const auto path = platform.ResourceFolder() / (resource + ".png");
  TextureId texture = renderer.LoadImage(path.string());
  return Sprite::Whole(texture, renderer.TextureSize(texture));
}

// A square screen counts as portrait.
bool IsLandscape(SizeI screen) { return screen.width > screen.height; }

struct TitleScreen {
  Node* canvas = nullptr;
  Image* background = nullptr;
  Sprite portrait;
  Sprite landscape;

  // Both pictures are loaded beforehand, so turning the screen only swaps sprites. The canvas and
  // background must be set before the first call.
  void Layout(SizeI screen) {
    const bool landscapeNow = IsLandscape(screen);
    canvas->GetComponent<Canvas>()->SetReferenceSize(landscapeNow ? Canvas::kLandscapeReference
                                                                  : Canvas::kPortraitReference);
    background->sprite = landscapeNow ? landscape : portrait;
  }
};

// Placed by its height on the screen (0 bottom, 1 top) so both orientations look right.
Node* AddLabel(Node* parent, const std::string& text, FontId font, float size, float height) {
  Node* node = parent->CreateChild("Label");
  node->SetAnchors({0, height}, {1, height});
  // The anchors span the parent's full width at a single height, so a width of 0 means full width
  // and the second value is the label's whole height: size 96 gives 153.6.
  node->SetSizeDelta({0, size * 1.6f});
  node->SetAnchoredPosition({0, 0});
  auto* label = node->AddComponent<Text>(text, font, size);
  label->raycastTarget = false;
  return node;
}

void AddCardFan(Platform& platform, Node* parent) {
  const std::array<std::string, 5> faces = {"spade1_13", "heart1_12", "club1_11", "diamond1_1",
                                            "spade1_10"};
  for (size_t i = 0; i < faces.size(); ++i) {
    Node* card = parent->CreateChild(faces[i]);
    card->SetAnchors({0.5f, 0.40f}, {0.5f, 0.40f});
    card->SetSizeDelta({kCardWidth * 1.4f, kCardHeight * 1.4f});
    // The five cards get offsets -2, -1, 0, 1 and 2, so the middle card stands straight at the
    // centre.
    const float offset = static_cast<float>(i) - 2.0f;
    // The x positions run -112, -56, 0, 56, 112. The squared offset lowers the outer cards into an
    // arc: 36, 54, 60, 54, 36.
    card->SetAnchoredPosition({offset * 56.0f, 60.0f - offset * offset * 6.0f});
    // The angles run from 18 down to -18 in steps of 9, so the cards on either side tilt opposite
    // ways.
    card->SetRotation(-offset * 9.0f);
    card->AddComponent<Image>(
        LoadSprite(platform, "Textures/GameScreen/GamePage_Solitaire/" + faces[i]));
    auto& tweens = card->GetScene().Tweens();
    // The target is measured from the card's present place, so the tween must come after the
    // position is set. Each card bobs 14 units without end, starting 0.12 s after the one before
    // it; the last starts at 0.48 s.
    tweens.MoveLocalY(card, card->LocalPosition().y + 14.0f, 1.2f)
        .SetDelay(0.12f * static_cast<float>(i))
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
  }
}

}  // namespace

void ShowTitleScreen(GameSession& session) {
  Platform& platform = session.GetPlatform();
  Scene& scene = session.GetScene();
  auto title = std::make_shared<TitleScreen>();
  title->canvas = scene.CreateCanvas("TitleCanvas", Canvas::kPortraitReference, 0);
  title->portrait = LoadSprite(platform, "Textures/GameScreen/background_0_v");
  title->landscape = LoadSprite(platform, "Textures/GameScreen/background_0_h");

  Node* background = title->canvas->CreateChild("Background");
  // Anchors at opposite corners with no extra size make the background fill the canvas at any
  // size.
  background->SetAnchors({0, 0}, {1, 1});
  background->SetSizeDelta({0, 0});
  title->background = background->AddComponent<Image>();
  title->background->raycastTarget = false;

  Renderer& renderer = platform.GetRenderer();
  const FontId titleFont =
      renderer.LoadFont((platform.ResourceFolder() / "Fonts/MuseoSans_700.ttf").string());
  const FontId textFont =
      renderer.LoadFont((platform.ResourceFolder() / "Fonts/MuseoSansRounded-500.ttf").string());
  AddLabel(title->canvas, "Tessaly", titleFont, 96, 0.80f);
  AddLabel(title->canvas, "Spider Solitaire", textFont, 40, 0.70f);
  AddCardFan(platform, title->canvas);

  // The first layout is done by hand, as the handler below acts only on later size changes.
  title->Layout(platform.ScreenSize());
  scene.onResized.Connect([title](SizeI size) { title->Layout(size); });
}

}  // namespace tessaly
