#pragma once
// The keyboard page of the rules: a heading, then one row per key with the key on a light
// cap and what it does beside it, in the player's language.

namespace tessaly {

class Node;
struct PanelStyle;

namespace RuleKeyList {

// Builds the list under parent (hidden, like the other page pictures) and returns it.
Node* Build(Node* parent, const PanelStyle& style);
// Places the rows in a list of the given width.
void Layout(Node* list, float width);

}  // namespace RuleKeyList

}  // namespace tessaly
