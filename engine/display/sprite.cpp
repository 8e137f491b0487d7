/*
 * Draws a picture from the shared cache as one tinted, possibly mirrored quad. setTexture() sets
 * the content size from the picture, and draw() stretches the picture over the size the node has
 * by then.
 */
#include "engine/sprite.h"

#include "engine/picture_cache.h"
#include "quad.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& fileName) {
  auto sprite = std::make_unique<Sprite>();
  sprite->setTexture(fileName);
  return sprite;
}

// An empty name or a failed load leaves no picture and a zero size, and draw() then does nothing.
void Sprite::setTexture(const std::string& fileName) {
  fileName_ = fileName;
  picture_ = PictureCache::shared().get(fileName);
  setContentSize(
      picture_ ? Size(static_cast<float>(picture_->width), static_cast<float>(picture_->height))
               : Size());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
  if (!picture_ || picture_->empty()) return;
  const Size size = getContentSize();
  const auto vertices =
      quadVertices(nodeToWorld, Rect(0, 0, size.width, size.height),
                   UvBox::whole(flippedX_, flippedY_), tintColor(getColor(), opacity));
  renderer.drawTriangles(picture_.get(), vertices, BlendMode::kAlpha);
}

}  // namespace engine
