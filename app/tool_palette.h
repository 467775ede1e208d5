// TToolPalette: the narrow column of the seven tool icons left of the canvas; a click on
// an icon selects that tool.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "app/tool.h"

class TToolPalette : public QWidget {
  Q_OBJECT
 public:
  // Owns tools (palette order) and stores the first in *currentToolCell.
  TToolPalette(QWidget* parent, TTool** currentToolCell, std::vector<std::unique_ptr<TTool>> tools);
  ~TToolPalette() override;

  const std::vector<std::unique_ptr<TTool>>& tools() const { return tools_; }

 Q_SIGNALS:
  void toolSelected(TTool* tool);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The tool in the cell at row y, or null.
  TTool* toolAt(int y) const;

  TTool** currentToolCell_;
  std::vector<std::unique_ptr<TTool>> tools_;
};
