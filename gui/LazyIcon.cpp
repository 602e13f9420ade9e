/*
 * Puts off making an icon until something asks about it or draws it. LazyIcon wraps the callback
 * in an icon engine, and the engine's paint, size, pixmap and null queries go through Made, which
 * runs the callback the first time and forwards to the stored result. Even asking whether the icon
 * is null therefore makes it.
 */
#include "gui/LazyIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>

namespace s9::gui {
namespace {

class LazyIconEngine : public QIconEngine {
 public:
  explicit LazyIconEngine(std::function<QIcon()> make) : state_(std::make_shared<State>()) {
    state_->make = std::move(make);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }
  bool isNull() override { return Made().isNull(); }
  // Copies share what is made, so it is made once.
  QIconEngine* clone() const override { return new LazyIconEngine(state_); }

 private:
  struct State {
    std::function<QIcon()> make;
    // Empty means not made yet; a null icon returned by `make` is stored too, so the callback
    // isn't run again.
    std::optional<QIcon> made;
  };
  explicit LazyIconEngine(std::shared_ptr<State> state) : state_(std::move(state)) {}

  const QIcon& Made() {
    // An empty callback yields a null icon, as calling it would throw.
    if (!state_->made) state_->made = state_->make ? state_->make() : QIcon();
    return *state_->made;
  }

  std::shared_ptr<State> state_;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make) {
  return QIcon(new LazyIconEngine(std::move(make)));
}

}  // namespace s9::gui
