// The pictures the real-window tests hold a grab of the program against.
//
//   picture_check draw OUT.png WAVELENGTH SPACING DISTANCE SLIT_WIDTH [TEXT1 TEXT2 TEXT3 TEXT4]
//     Draws the main window's client image as the full paint leaves it for
//     these scroll-bar positions, through the same render library, and saves
//     it. With four texts the read-outs show them instead of what the C locale
//     gives; each read-out's cell is printed as "readout<N> X,Y,W,H".
//
//   picture_check compare GRAB EXPECTED SCALE [REGION...] [--ignore X,Y,W,H]...
//     Compares the client area of GRAB, a picture of the window taken on a
//     screen scaled by SCALE, with the 1:1 client area of EXPECTED (a picture
//     drawn above or another grab). A window's client area is the bottom
//     632 x 434 (times SCALE) of its picture, under the menu bar. REGION is
//     strip, chart, figure, client or X,Y,W,H in client pixels; client when
//     none is named. At a whole-number scale every device pixel must be its
//     logical pixel's colour; at any other the nearest logical pixels
//     depend on how the scaler rounds, so a device pixel may match any of the
//     logical pixels next to where it falls. Exit code 0 when all match, 1
//     when any differs, 2 when the pictures cannot be read or compared.
//
// Draws on Qt's offscreen platform; it needs no display.
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "optics/experiment.h"
#include "render/layout.h"
#include "render/paint_programme.h"
#include "render/readouts.h"

namespace {

constexpr QSize kClient = render::kClientSize;

int usage() {
  std::fprintf(stderr,
               "usage: picture_check draw OUT.png WAVELENGTH SPACING DISTANCE SLIT_WIDTH [TEXT1..TEXT4]\n"
               "       picture_check compare GRAB EXPECTED SCALE [strip|chart|figure|client|X,Y,W,H...]"
               " [--ignore X,Y,W,H]...\n");
  return 2;
}

std::optional<int> toInt(const char* text) {
  bool ok = false;
  const int value = QString::fromLocal8Bit(text).toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QRect> toRect(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  int v[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return QRect(v[0], v[1], v[2], v[3]);
}

// The full paint of the main window on a client surface as the window
// starts it.
int draw(int argc, char** argv) {
  if (argc != 7 && argc != 11) return usage();
  int position[4];
  for (int i = 0; i < 4; ++i) {
    const auto value = toInt(argv[3 + i]);
    if (!value) return usage();
    position[i] = *value;
  }
  const optics::Experiment experiment({position[0], position[1], position[2], position[3], false});

  render::Scene scene = render::sceneOf(experiment, QLocale(QLocale::C));
  if (argc == 11) {
    for (int i = 0; i < 4; ++i) scene.readouts[i].text = QString::fromUtf8(argv[7 + i]);
  }
  render::ClientSurface surface;
  render::PaintProgramme(surface.canvas()).paintAll(scene);

  if (!surface.image().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "picture_check: cannot write %s\n", argv[2]);
    return 2;
  }
  render::useReadoutFont(surface.canvas());
  for (int i = 0; i < 4; ++i) {
    const render::Readout& r = scene.readouts[i];
    const QSize cell = surface.canvas().textExtent(r.text);
    std::printf("readout%d %d,%d,%d,%d\n", i + 1, r.topLeft.x, r.topLeft.y, cell.width(), cell.height());
  }
  return 0;
}

// The client area of a window's picture: its bottom rows, under the menu bar.
std::optional<QImage> clientArea(const char* path, double scale) {
  QImage picture(QString::fromLocal8Bit(path));
  const QSize size(static_cast<int>(std::lround(kClient.width() * scale)),
                   static_cast<int>(std::lround(kClient.height() * scale)));
  if (picture.isNull() || picture.width() < size.width() || picture.height() < size.height()) {
    std::fprintf(stderr, "picture_check: %s is no picture of a %dx%d client area\n", path, size.width(), size.height());
    return std::nullopt;
  }
  return picture.copy(0, picture.height() - size.height(), size.width(), size.height())
      .convertToFormat(QImage::Format_RGB32);
}

QString colourName(QRgb c) { return QColor(c).name(); }

int compare(int argc, char** argv) {
  if (argc < 5) return usage();
  bool scaleOk = false;
  const double scale = QString::fromLocal8Bit(argv[4]).toDouble(&scaleOk);
  if (!scaleOk || scale < 1) return usage();

  struct Region {
    QString name;
    QRect rect;
  };
  std::vector<Region> regions;
  std::vector<QRect> ignored;
  for (int i = 5; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--ignore")) {
      const auto rect = i + 1 < argc ? toRect(QString::fromLocal8Bit(argv[++i])) : std::nullopt;
      if (!rect) return usage();
      ignored.push_back(*rect);
    } else if (arg == QLatin1String("strip")) {
      regions.push_back({arg, render::kStripArea});
    } else if (arg == QLatin1String("chart")) {
      regions.push_back({arg, render::kChartArea});
    } else if (arg == QLatin1String("figure")) {
      regions.push_back({arg, render::kFigureArea});
    } else if (arg == QLatin1String("client")) {
      regions.push_back({arg, QRect(QPoint(0, 0), kClient)});
    } else if (const auto rect = toRect(arg)) {
      regions.push_back({arg, *rect});
    } else {
      return usage();
    }
  }
  if (regions.empty()) regions.push_back({QStringLiteral("client"), QRect(QPoint(0, 0), kClient)});

  const auto grab = clientArea(argv[2], scale);
  const auto expected = clientArea(argv[3], 1);
  if (!grab || !expected) return 2;

  const bool whole = std::abs(scale - std::round(scale)) < 1e-9;
  const int reach = whole ? 0 : 1;
  bool allMatch = true;
  for (const Region& region : regions) {
    const QRect logical = region.rect & QRect(QPoint(0, 0), kClient);
    if (logical != region.rect) {
      std::fprintf(stderr, "picture_check: region %s lies outside the client area\n", qPrintable(region.name));
      return 2;
    }
    // Device pixels whose centres fall inside the region.
    const int x0 = static_cast<int>(std::ceil(logical.left() * scale - 0.5));
    const int x1 = static_cast<int>(std::ceil((logical.right() + 1) * scale - 0.5));
    const int y0 = static_cast<int>(std::ceil(logical.top() * scale - 0.5));
    const int y1 = static_cast<int>(std::ceil((logical.bottom() + 1) * scale - 0.5));
    long compared = 0;
    long differing = 0;
    QString first;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const int lx = static_cast<int>(std::floor((x + 0.5) / scale));
        const int ly = static_cast<int>(std::floor((y + 0.5) / scale));
        bool skip = false;
        for (const QRect& r : ignored) skip = skip || r.contains(lx, ly);
        if (skip) continue;
        ++compared;
        const QRgb got = grab->pixel(x, y);
        bool match = false;
        for (int dy = -reach; dy <= reach && !match; ++dy) {
          for (int dx = -reach; dx <= reach && !match; ++dx) {
            const QPoint near(lx + dx, ly + dy);
            match = expected->rect().contains(near) && expected->pixel(near) == got;
          }
        }
        if (!match) {
          if (differing++ == 0) {
            first = QStringLiteral(", first at client (%1,%2), device (%3,%4): %5, expected %6")
                        .arg(lx)
                        .arg(ly)
                        .arg(x)
                        .arg(y)
                        .arg(colourName(got), colourName(expected->pixel(lx, ly)));
          }
        }
      }
    }
    std::printf("%s: %ld of %ld device pixels differ%s\n", qPrintable(region.name), differing, compared,
                qPrintable(first));
    allMatch = allMatch && differing == 0 && compared > 0;
  }
  return allMatch ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc >= 2 && qstrcmp(argv[1], "draw") == 0) return draw(argc, argv);
  if (argc >= 2 && qstrcmp(argv[1], "compare") == 0) return compare(argc, argv);
  return usage();
}
