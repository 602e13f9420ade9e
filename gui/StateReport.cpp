/*
 * Writes a text report of the rendered controls when a signal arrives. The work leaves the signal
 * handler through a pipe: OnSignal writes a byte, a socket notifier wakes the event loop, and
 * Write flushes the renderer and walks the forms through Describe. The pipe's ends are globals
 * because a handler receives no context, so ReportStateOnSignal expects to be called once per
 * process.
 */
#include "gui/StateReport.h"

#include <unistd.h>
#include <csignal>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTableWidget>
#include <QTextStream>

#include "common/ui/ListBox.h"
#include "common/ui/ListView.h"
#include "gui/Renderer.h"

namespace s9::gui {
namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  // Only a write is safe inside a signal handler; the loop does the rest.
  [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// An empty list becomes "-", so the field after the equals sign is never blank; rows 2 and 5 give
// "2,5".
QString Rows(const std::vector<int>& rows) {
  QStringList texts;
  for (int row : rows) texts << QString::number(row);
  return texts.isEmpty() ? QStringLiteral("-") : texts.join(',');
}

// The selection model lists cells, not rows: a row selected across three columns appears three
// times, and keeping column 0 counts it once. Its order is not defined, hence the sort.
std::vector<int> HighlightedRows(QAbstractItemView* view) {
  std::vector<int> rows;
  for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
    if (index.column() == 0) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The rectangle must be in the widget's own coordinates. Item rectangles are relative to the
// viewport, so callers pass the viewport for those.
QString Centre(QWidget* widget, QRect rect) {
  QPoint at = widget->mapToGlobal(rect.center());
  return QStringLiteral("%1:%2").arg(at.x()).arg(at.y());
}

// A control without a widget gets no line of its own, but its children are still visited.
void Describe(Renderer& renderer, ui::Control& control, QTextStream& out) {
  if (QWidget* widget = renderer.WidgetFor(control)) {
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    out << "control " << QString::fromStdString(control.Name()) << ' '
        << ui::KindName(control.GetKind()) << " reach=" << control.PersonCanReach()
        << " enabled=" << widget->isEnabled() << " shown=" << widget->isVisible()
        << " at=" << at.x() << ':' << at.y() << " size=" << widget->width() << ':'
        << widget->height() << " centre=" << Centre(widget, widget->rect());
    // The kind is checked as well as the widget's class, because the static_cast below depends on
    // the control's type.
    if (auto* list = qobject_cast<QListWidget*>(widget);
        list && control.GetKind() == ui::Kind::ListBox) {
      const auto& box = static_cast<const ui::ListBox&>(control);
      out << " index=" << box.ItemIndex() << " selected=" << Rows(box.SelectedRows())
          << " highlighted=" << Rows(HighlightedRows(list));
      // With rows of equal height a reader can work out the others: row0=100:50 and rowstep=18 put
      // the centre of row 3 at y 104.
      if (list->count() > 0)
        out << " row0=" << Centre(list->viewport(), list->visualItemRect(list->item(0)))
            << " rowstep=" << list->visualItemRect(list->item(0)).height();
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget);
        table && control.GetKind() == ui::Kind::ListView) {
      const auto& view = static_cast<const ui::ListView&>(control);
      out << " focus=" << view.FocusedRow() << " selected=" << Rows(view.SelectedRows())
          << " highlighted=" << Rows(HighlightedRows(table));
      if (table->rowCount() > 0) {
        const QRect first = table->visualRect(table->model()->index(0, 0));
        out << " row0=" << Centre(table->viewport(), first) << " rowstep=" << first.height();
      }
    }
    if (control.GetKind() == ui::Kind::PageControl || control.GetKind() == ui::Kind::TabControl) {
      if (auto* bar = widget->findChild<QTabBar*>()) {
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i) tabs << Centre(bar, bar->tabRect(i));
        out << " tabs=" << tabs.join(',');
      }
    }
    out << '\n';
  }
  for (ui::Control* child : control.Children()) Describe(renderer, *child, out);
}

void Write(Renderer& renderer, const std::vector<ui::Form*>& forms, const QString& path) {
  // Without this, a change still waiting to be painted would look like a mismatch between control
  // and widget.
  renderer.Flush();
  QFile file(path + QStringLiteral(".part"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream out(&file);
  if (QWidget* modal = QApplication::activeModalWidget())
    out << "modal " << modal->metaObject()->className() << " title=" << modal->windowTitle()
        << '\n';
  for (ui::Form* form : forms) Describe(renderer, *form, out);
  out << "end\n";
  out.flush();
  file.close();
  // Renamed whole, so a reader never sees half a report.
  QFile::remove(path);
  // QFile::rename does not replace an existing file, which is why the old report is removed first.
  // For a moment there is no file at the path.
  file.rename(path);
}

}  // namespace

void ReportStateOnSignal(Renderer& renderer, std::vector<ui::Form*> forms) {
  const QString path = qEnvironmentVariable("WRIGHT_STATE_FILE");
  if (path.isEmpty() || ::pipe(signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  // The renderer is held by reference and the forms by pointer, so both must outlive the last
  // report.
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&renderer, forms, path] {
    char byte;
    if (::read(signalPipe[0], &byte, 1) == 1) Write(renderer, forms, path);
  });
  // The handler goes in last, when the pipe it writes to and the notifier that reads it already
  // exist.
  std::signal(SIGUSR1, OnSignal);
}

}  // namespace s9::gui
