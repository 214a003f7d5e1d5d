#pragma once

#include <QIdentityProxyModel>

namespace window {

// The save dialog's file model, its header's picture made an icon once.
// Qt's file system model hands a new picture (a transparent spacer that
// lines the names up with their icons) for its first column's header on
// every paint; the header draws each as a new icon, and the pixmap cache
// keeps a copy of every one under a name of its own, never looked up again:
// some 1 KB more with every opening of the dialog, for as long as the
// program runs. The same picture is given as the same icon here, in every
// dialog.
class SteadyHeaderIcons : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

}  // namespace window
