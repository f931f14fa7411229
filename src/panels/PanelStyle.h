#pragma once
// The pictures and fonts every panel is drawn with, handed to the panel builders by the
// start-up. Missing pictures draw plain boxes, so a panel works without the artwork.

#include <memory>
#include <string_view>

#include "game/table/CardArtwork.h"
#include "game/table/TablePopup.h"
#include "platform/Renderer.h"

namespace tessaly {

struct PanelStyle {
  std::shared_ptr<CardArtwork> artwork;
  FontId font = 0;       // texts
  FontId titleFont = 0;  // titles, buttons, values

  Sprite SpriteOf(std::string_view group, std::string_view name) const {
    return artwork ? artwork->GetSprite(group, name).sprite : Sprite{};
  }
  TablePopup::Look Popup(std::string_view frameGroup = "Setting",
                         std::string_view frameName = "panel_bg") const {
    TablePopup::Look look;
    look.frame = SpriteOf(frameGroup, frameName);
    look.header = SpriteOf("Setting", "panel_header");
    look.titleFont = titleFont;
    look.textFont = font;
    return look;
  }
};

}  // namespace tessaly
