#pragma once
// A node that shows one picture from the asset folder.

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/picture.h"

namespace engine {

/// Shows a picture stretched over its content size; anchor (0.5, 0.5). A missing or damaged
/// picture leaves the sprite empty: content size (0, 0), nothing drawn.
class Sprite : public Node {
 public:
  /// An empty sprite; create() is the usual way in.
  Sprite();
  ~Sprite() override;

  /// A sprite of `fileName` (in the asset folder) with content size the picture's size in pixels.
  static std::unique_ptr<Sprite> create(const std::string& fileName);

  /// Shows `fileName` instead; the content size becomes the new picture's size (0 when missing).
  void setTexture(const std::string& fileName);
  /// The picture shown, or nullptr for an empty sprite; shared with the picture cache.
  const PicturePtr& getPicture() const { return picture_; }
  /// The file name given last (kept even when the file could not be read).
  const std::string& getFileName() const { return fileName_; }

  /// Mirrors the picture left to right (the node's geometry does not change).
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  /// Mirrors the picture top to bottom.
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedY() const { return flippedY_; }

  /// Two triangles over the content rectangle, coloured by the node colour and `opacity`.
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

 private:
  PicturePtr picture_;
  std::string fileName_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
