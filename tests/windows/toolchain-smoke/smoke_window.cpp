// A window as the Windows edition would open one: Polish text in a bundled
// font, the windowsvista style, a picture decoded by libjpeg.
//   smoke_window [--painted FILE]   FILE is written after the first paint
#include <QtWidgets>

#include "jpeg_roundtrip.h"

namespace {

// image must already have the picture's size and a three-byte format when decoding starts, since
// row copies straight into it. Going through scanLine keeps the copy right where QImage pads its
// rows to four bytes.
class Collector : public smoke::RowSink {
 public:
  QImage image;
  void row(int y, std::span<const std::uint8_t> rgb) override { std::copy(rgb.begin(), rgb.end(), image.scanLine(y)); }
};

// A null image means failure. An encoding error ends here too, because encode then returns no
// bytes and decode refuses empty input.
QImage decodedGradient() {
  const int width = 240;
  const int height = 60;
  const auto jpeg = smoke::encode(smoke::gradient(width, height), width, height, 90);
  Collector collector;
  collector.image = QImage(width, height, QImage::Format_RGB888);
  int w = 0;
  int h = 0;
  if (!smoke::decode(jpeg, w, h, collector)) return {};
  return collector.image;
}

// An event filter that reports the first paint of the watched widget once, by writing a file. The
// widget still gets the event.
class PaintWatcher : public QObject {
 public:
  PaintWatcher(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !path_.isEmpty()) {
      // After this paint has reached the screen.
      QTimer::singleShot(0, this, [path = path_] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write("painted\n");
      });
      // An empty path marks the report as done, so later paints write nothing; the timer's lambda
      // holds its own copy.
      path_.clear();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QString path_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype painted = args.indexOf("--painted");

  const QString fontPath = app.applicationDirPath() + "/fonts/LiberationSans-Regular.ttf";
  const int fontId = QFontDatabase::addApplicationFont(fontPath);
  // Without the font the family is a placeholder, which the last label then shows, and the
  // application font stays as it was.
  const QString family = fontId >= 0 ? QFontDatabase::applicationFontFamilies(fontId).value(0) : "brak";
  if (fontId >= 0) app.setFont(QFont(family, 11));

  QWidget window;
  window.setWindowTitle("Lumora: próba okna");
  // The layout belongs to the window, and widgets added to it become the window's children, so the
  // window deletes them all.
  auto* layout = new QVBoxLayout(&window);
  auto* title = new QLabel("Dyfrakcja światła na dwóch szczelinach");
  title->setFont(QFont(family, 18, QFont::Bold));
  layout->addWidget(title);
  layout->addWidget(new QLabel("Zażółć gęślą jaźń — λ = 550 nm, d = 0,040 mm"));
  auto* picture = new QLabel;
  const QImage gradient = decodedGradient();
  if (gradient.isNull())
    picture->setText("libjpeg: błąd dekodowania");
  else
    picture->setPixmap(QPixmap::fromImage(gradient));
  layout->addWidget(picture);
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(380, 760);
  // After setRange, because a slider clamps its value: the default range of 0 to 99 would turn 550
  // into 99.
  slider->setValue(550);
  layout->addWidget(slider);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLineEdit("0,040"));
  row->addWidget(new QCheckBox("Wąskie szczeliny"));
  row->addWidget(new QPushButton("Zamknij"));
  layout->addLayout(row);
  layout->addWidget(new QLabel(QString("Platforma: %1, styl: %2, czcionka: %3")
                                   .arg(QGuiApplication::platformName(), app.style()->name(), family)));

  // Ignored when no file name follows the option. The filter goes in before show, so the first
  // paint cannot be missed.
  if (painted >= 0 && painted + 1 < args.size())
    window.installEventFilter(new PaintWatcher(args[painted + 1], &window));
  window.resize(560, 300);
  window.move(40, 40);
  window.show();
  return app.exec();
}
