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
  // Owns tools (palette order); the one in row selected (the first when there is none).
  TToolPalette(QWidget* parent, std::vector<std::unique_ptr<TTool>> tools,
               std::size_t selected = 0);
  ~TToolPalette() override;

  const std::vector<std::unique_ptr<TTool>>& tools() const { return tools_; }
  TTool* selectedTool() const { return selected_; }
  // Selects the tool in palette row i and signals it.
  void selectTool(std::size_t i);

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

  std::vector<std::unique_ptr<TTool>> tools_;
  TTool* selected_ = nullptr;
};
