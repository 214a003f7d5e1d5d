/*
 * Paints the client area first and the tools over it, both at one level so that they line up.
 */
#include "sheet/pictures.h"

#include <QPainter>

#include "render/picture.h"

namespace sheet {

QImage pictureWithTools(const render::Frame& frame, double level, const measuring::Overlay& tools) {
  QImage picture = render::clientPicture(frame, level);
  if (tools == measuring::Overlay{}) return picture;
  QPainter painter(&picture);
  measuring::paintOverlay(painter, tools, level);
  return picture;
}

measuring::Overlay toolsToKeep(measuring::State state, const render::Frame& frame, const QLocale& locale) {
  // Works on a by-value copy, so the caller's pointer and drag survive.
  state.pointer.reset();
  state.dragging = false;
  return measuring::layOut(state, frame, locale);
}

}  // namespace sheet
