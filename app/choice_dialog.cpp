// TChoiceDialog: the three picture buttons of "CHOOSEARROW" (ids 50..52) or "CHOOSELINEUP"
// (ids 53..55), each showing picture 1000 + id, placed by the click on the canvas.
#include "app/choice_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/resource_names.h"

namespace {

constexpr int arrowFirstId = 50;
constexpr int lineUpFirstId = 53;
constexpr int cancelResult = 2;  // what Escape and every other way of closing give

int firstButtonId(const char* resourceName) {
  return QString::fromLatin1(resourceName)
                     .compare(QStringLiteral("CHOOSEARROW"), Qt::CaseInsensitive) == 0
             ? arrowFirstId
             : lineUpFirstId;
}

}  // namespace

TChoiceDialog::TChoiceDialog(QWidget* parent, const char* resourceName, QWidget* canvas, int clickX,
                             int clickY)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      clickX(clickX),
      clickY(clickY),
      canvas_(canvas) {
  setWindowTitle(tr("IZBERI"));
  setObjectName(QString::fromLatin1(resourceName));
  setFont(QFont(QStringLiteral("Arial"), 10));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(3, 2, 3, 2);
  row->setSpacing(3);
  const int first = firstButtonId(resourceName);
  for (int k = 0; k < 3; ++k) {
    const int id = first + k;
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    const QPixmap picture = loadChoicePicture(1000 + id);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.isNull() ? QSize(63, 39) : picture.size());
    button->setDefault(k == 0);
    const int value = k + 1;
    connect(button, &QPushButton::clicked, this, [this, value] { done(value); });
    row->addWidget(button);
  }
  setFixedSize(sizeHint());
}

void TChoiceDialog::reject() { done(cancelResult); }

void TChoiceDialog::placeNearClick() {
  // The native window first, so that the outer size includes the title bar where the
  // platform knows it before the dialog is shown.
  winId();
  const QSize own = frameGeometry().size();
  const int w = own.width();
  const int h = own.height();
  int canvasW = 0;
  int canvasH = 0;
  QPoint click(clickX, clickY);
  if (canvas_ != nullptr) {
    canvasW = canvas_->frameGeometry().width();
    canvasH = canvas_->frameGeometry().height();
    // The click counts from the client area, inside the canvas's border.
    click = canvas_->mapToGlobal(canvas_->contentsRect().topLeft() + click);
  }
  const int dx = clickX > canvasW / 2 ? -(w / 2) : 0;
  const int dy = clickY > canvasH / 2 ? -(h / 2) : h;
  QPoint target = click + QPoint(dx, dy);
  QScreen* screen = canvas_ != nullptr ? canvas_->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    target.setX(std::max(area.left(), std::min(target.x(), area.right() + 1 - w)));
    target.setY(std::max(area.top(), std::min(target.y(), area.bottom() + 1 - h)));
  }
  move(target);
}

std::int16_t TChoiceDialog::choose() {
  placeNearClick();
  const int result = exec();
  return std::int16_t(result >= 1 && result <= 3 ? result : cancelResult);
}
