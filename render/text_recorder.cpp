/*
 * Tracks the visible texts by subtracting painted areas from their regions; a text with nothing
 * left to show is dropped or not added.
 */
#include "render/text_recorder.h"

namespace render {

void TextRecorder::paintedOver(const QRect& area) {
  if (area.isEmpty()) return;
  for (TextRun& run : runs_) run.shown -= area;
  std::erase_if(runs_, [](const TextRun& run) { return run.shown.isEmpty(); });
}

void TextRecorder::add(TextRun run, const QRect& bounds) {
  run.shown &= bounds;
  if (!run.shown.isEmpty()) runs_.push_back(std::move(run));
}

void TextRecorder::takeOver(const TextRecorder& copied, QPoint offset, const QRect& bounds) {
  // By value: moving the copy leaves the source's runs unchanged.
  for (TextRun run : copied.runs()) {
    run.cell.translate(offset);
    run.shown.translate(offset);
    add(std::move(run), bounds);
  }
}

}  // namespace render
