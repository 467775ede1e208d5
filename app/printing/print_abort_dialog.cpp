// The abort dialog of the print command and the userAbort flag its cancel button sets.
#include "app/printing/print_abort_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

int userAbort = 0;

namespace {

constexpr int titleLength = 31;
constexpr int deviceLength = 63;
constexpr int portLength = 31;
// Room the set-up step leaves for the names after "na " and "priključen na ".
constexpr int shownDeviceLength = 50;
constexpr int shownPortLength = 20;

QLabel* addLabel(QWidget* owner, QBoxLayout* layout, int id, const QString& text,
                 Qt::Alignment alignment = Qt::AlignHCenter) {
  auto* label = new QLabel(text, owner);
  label->setAlignment(alignment | Qt::AlignVCenter);
  if (id != 0) label->setObjectName(QStringLiteral("control%1").arg(id));
  layout->addWidget(label);
  return label;
}

QFrame* shade(QWidget* owner, QFrame::Shape shape) {
  auto* frame = new QFrame(owner);
  frame->setFrameShape(shape);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

}  // namespace

// No Qt parent: a child window would be disabled with the main window that the print
// command disables.
TPrintAbortDialog::TPrintAbortDialog(QWidget* parent, const char* resourceName,
                                     const QString& documentTitle, const QString& device,
                                     const QString& port)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      placeOver_(parent),
      documentTitle_(documentTitle.left(titleLength)),
      device_(device.left(deviceLength)),
      port_(port.left(portLength)) {
  setObjectName(QString::fromLatin1(resourceName));
  setWindowTitle(tr("Tiskanje"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setModal(false);

  auto* outer = new QVBoxLayout(this);
  auto* frame = shade(this, QFrame::Box);
  auto* inner = new QVBoxLayout(frame);
  addLabel(frame, inner, 199, tr("Tiskam"));
  addLabel(frame, inner, 200, QString());
  addLabel(frame, inner, 201, tr("na "));
  addLabel(frame, inner, 202, tr("priključen na "));
  auto* line204 = shade(frame, QFrame::HLine);
  line204->setObjectName(QStringLiteral("control204"));
  inner->addWidget(line204);
  auto* counterRow = new QHBoxLayout;
  inner->addLayout(counterRow);
  addLabel(frame, counterRow, 0, tr("Element številka:"), Qt::AlignLeft);
  addLabel(frame, counterRow, 203, QStringLiteral("0"), Qt::AlignLeft);
  outer->addWidget(frame);
  outer->addWidget(shade(this, QFrame::HLine));

  cancel_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Prekliči"), this);
  cancel_->setObjectName(QStringLiteral("control2"));
  connect(cancel_, &QPushButton::clicked, this, [this] { command(); });
  outer->addWidget(cancel_, 0, Qt::AlignHCenter);
  setUp();
}

QLabel* TPrintAbortDialog::control(int id) const {
  return findChild<QLabel*>(QStringLiteral("control%1").arg(id));
}

void TPrintAbortDialog::setUp() {
  control(200)->setText(documentTitle_);
  QLabel* printer = control(201);
  printer->setText(printer->text() + device_.left(shownDeviceLength));
  QLabel* connection = control(202);
  connection->setText(connection->text() + port_.left(shownPortLength));
  setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

void TPrintAbortDialog::setElementNumber(std::uint16_t n) {
  control(203)->setText(QString::number(unsigned(n)));
}

void TPrintAbortDialog::showEvent(QShowEvent* event) {
  if (placeOver_ != nullptr) {
    const QRect over = placeOver_->frameGeometry();
    move(over.center() - QPoint(width() / 2, height() / 2));
    // Kept above the main window by the window manager, as a child window would be.
    QWindow* own = windowHandle();
    QWindow* main = placeOver_->window()->windowHandle();
    if (own != nullptr && main != nullptr) own->setTransientParent(main);
  }
  QDialog::showEvent(event);
}

// Every command (the cancel button, Escape, a close request) stops the job; the dialog
// itself stays until the print command destroys it.
void TPrintAbortDialog::command() { userAbort = 1; }

void TPrintAbortDialog::reject() { command(); }

void TPrintAbortDialog::closeEvent(QCloseEvent* event) {
  command();
  event->ignore();
}
