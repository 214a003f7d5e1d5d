/*
 * Shows the shortcut sections as one HTML table in a text browser, with an OK button below it. The
 * constructor builds the table once from the sections it is given, so later changes to them do not
 * show. Escape without a modifier accepts the dialog, and other keys go on to InfoWindow.
 */
#include "info/shortcuts_window.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>

#include "i18n/translation.h"
#include "look/color.h"

namespace info {

namespace {

// The design's client size and the list's place in it.
constexpr QSize kClientSize{520, 420};
constexpr QRect kListArea{8, 8, 504, 368};

QString listHtml(const std::vector<ShortcutSection>& sections) {
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">");
  for (const ShortcutSection& section : sections) {
    html += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>").arg(section.title.toHtmlEscaped());
    for (const ShortcutRow& row : section.rows) {
      // Escaping keeps a key such as < or & from being read as markup. Both texts go in through
      // one arg() call, so a %2 inside the keys is not taken for a marker.
      html += QStringLiteral("<tr><td width=\"38%\">%1</td><td>%2</td></tr>")
                  .arg(row.keys.toHtmlEscaped(), row.what.toHtmlEscaped());
    }
    html += QStringLiteral("<tr><td colspan=\"2\"></td></tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

ShortcutsWindow::ShortcutsWindow(QWidget* owner, const std::vector<ShortcutSection>& sections)
    : InfoWindow(owner, i18n::translate("info", "Skróty i pomiary"), kClientSize, look::kShortcutsWindowFont) {
  QPushButton* ok = makeOkButton(QRect(437, 388, 75, 25));
  auto* list = new QTextBrowser(this);
  list->setObjectName(QStringLiteral("shortcuts"));
  list->setGeometry(at(kListArea));
  list->setFont(fontOf(look::kShortcutsListFont));
  // The margin belongs to the document, not to the widget's geometry or font, so it is scaled by
  // itself.
  list->document()->setDocumentMargin(list->document()->documentMargin() * zoomLevel());
  list->setOpenLinks(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, look::kWhite.toQColor());
  list->setPalette(palette);
  list->setHtml(listHtml(sections));
  keepEnterInside(list);
  ok->setFocus();
}

void ShortcutsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    accept();
    return;
  }
  InfoWindow::keyPressEvent(event);
}

}  // namespace info
