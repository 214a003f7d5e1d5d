#include "window/steady_header_icons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <utility>
#include <vector>

namespace window {

namespace {

// The icons given so far, for as long as the application lives: its
// pixmaps go with it, not after it.
class KnownIcons : public QObject {
 public:
  using QObject::QObject;
  static KnownIcons& instance() {
    static KnownIcons* known = new KnownIcons(QCoreApplication::instance());
    return *known;
  }
  QIcon iconOf(const QImage& picture) {
    for (const auto& [image, icon] : icons_) {
      if (image == picture) return icon;
    }
    // One spacer in practice; the bound keeps anything else from growing.
    if (icons_.size() == kMaxIcons) icons_.erase(icons_.begin());
    icons_.emplace_back(picture, QIcon(QPixmap::fromImage(picture)));
    return icons_.back().second;
  }

 private:
  static constexpr std::size_t kMaxIcons = 8;
  std::vector<std::pair<QImage, QIcon>> icons_;
};

}  // namespace

QVariant SteadyHeaderIcons::headerData(int section, Qt::Orientation orientation, int role) const {
  QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
  if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage) return data;
  return KnownIcons::instance().iconOf(data.value<QImage>());
}

}  // namespace window
