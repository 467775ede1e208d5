// The palette's painting (icons at 32-pixel steps, the selected one inverted) and its
// selection by the clicked row.
#include "app/tool_palette.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QtMath>

namespace {

constexpr int cellSize = 32;

}  // namespace

TToolPalette::TToolPalette(QWidget* parent, std::vector<std::unique_ptr<TTool>> tools,
                           std::size_t selected)
    : QWidget(parent),
      tools_(std::move(tools)),
      selected_(tools_.empty()             ? nullptr
                : selected < tools_.size() ? tools_[selected].get()
                                           : tools_.front().get()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the status bar tells about the tool under the pointer
}

TToolPalette::~TToolPalette() = default;

void TToolPalette::selectTool(std::size_t i) {
  if (i >= tools_.size()) return;
  selected_ = tools_[i].get();
  update();
  Q_EMIT toolSelected(selected_);
}

void TToolPalette::paintEvent(QPaintEvent* /*event*/) {
  // Drawn on an image first: inverting needs the raster operations of a QImage.
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    for (int i = 0; i < int(tools_.size()); ++i) {
      const TTool& tool = *tools_[std::size_t(i)];
      if (!tool.toolIcon.isNull()) painter.drawPixmap(0, cellSize * i, tool.toolIcon);
      if (&tool == selected_) {
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(QRect(1, cellSize * i + 1, 30, 30), Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      }
    }
  }
  QPainter(this).drawImage(0, 0, image);
}

void TToolPalette::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int y = qFloor(event->position().y());
  // Compared unsigned, so a row above the palette is ignored as well.
  if (unsigned(y) >= 8u * cellSize || std::size_t(y / cellSize) >= tools_.size()) return;
  selectTool(std::size_t(y / cellSize));
}

TTool* TToolPalette::toolAt(int y) const {
  if (unsigned(y) >= 8u * cellSize || std::size_t(y / cellSize) >= tools_.size()) return nullptr;
  return tools_[std::size_t(y / cellSize)].get();
}

bool TToolPalette::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  if (const TTool* tool = toolAt(help->pos().y()))
    QToolTip::showText(help->globalPos(), tool->toolTip(), this);
  else
    QToolTip::hideText();
  return true;
}

void TToolPalette::mouseMoveEvent(QMouseEvent* event) {
  const TTool* tool = toolAt(qFloor(event->position().y()));
  QStatusTipEvent tip(tool ? tool->nextStepHint() : QString());
  QApplication::sendEvent(this, &tip);
}

void TToolPalette::leaveEvent(QEvent* event) {
  QStatusTipEvent tip{QString()};
  QApplication::sendEvent(this, &tip);
  QWidget::leaveEvent(event);
}
