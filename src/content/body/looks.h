#pragma once

namespace korvel {
class Animator;
class Object;
}  // namespace korvel

namespace korvel::content {

/// Gives a body its meshes, bent by `animator`, and the components `PlayerGraphic`, `PlayerWeight` and `PlayerUI`.
/// The animator stands on the body or on a child without an offset.
void AddLooks(Object& body, Animator& animator);

/// Registers "UI/InputPointer", whose `InputPointer` follows the user's footballer. Its first child has a
/// `RectTransform` whose centre is the tip of an arrow that points along +x.
void RegisterInputPointer();

}  // namespace korvel::content
