// A track bar as a Qt slider. Dragging moves only Qt's thumb; letting go (or
// a key or a click on the channel) hands the position to the control's
// UserRelease, which raises the scroll codes.
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "common/ui/TrackBar.h"
#include "gui/Binding.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

// Draws tick marks at chosen positions below the channel, as a track bar
// with single ticks does; Qt's own ticks only come at a fixed interval.
class TickSlider : public QSlider {
 public:
  explicit TickSlider(QWidget* host) : QSlider(Qt::Horizontal, host) {}
  void SetTicks(std::vector<int> ticks) {
    if (ticks == ticks_) return;
    ticks_ = std::move(ticks);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QSlider::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int span = groove.width() - handle.width();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    int top = std::min(height() - 4, handle.bottom() + 2);
    for (int value : ticks_) {
      int x = groove.left() + handle.width() / 2 +
              QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
      painter.drawLine(x, top, x, std::min(height() - 1, top + 3));
    }
  }

 private:
  std::vector<int> ticks_;
};

class SliderBinding : public Binding {
 public:
  SliderBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new TickSlider(host)) {
    slider_ = static_cast<TickSlider*>(Widget());
    slider_->setTracking(true);
    auto* bar = static_cast<ui::TrackBar*>(&control);
    QObject::connect(slider_, &QSlider::sliderReleased, this,
                     [this, bar] { Release(bar, slider_->value()); });
    QObject::connect(slider_, &QSlider::valueChanged, this, [this, bar](int value) {
      if (!slider_->isSliderDown()) Release(bar, value);
    });
    WatchFocus(slider_);
  }

 protected:
  void Update() override {
    const auto& bar = static_cast<const ui::TrackBar&>(Control());
    slider_->setRange(bar.Min(), bar.Max());
    slider_->setPageStep(bar.PageSize());
    slider_->setSingleStep(1);
    if (!slider_->isSliderDown()) slider_->setValue(bar.Position());
    std::vector<int> ticks = bar.Tics();
    if (bar.GetToolkit() == ui::Toolkit::Win32) {
      ticks.push_back(bar.Min());
      ticks.push_back(bar.Max());
    } else if (bar.TickFrequency() > 0) {
      for (int v = bar.Min(); v <= bar.Max(); v += bar.TickFrequency()) ticks.push_back(v);
    }
    slider_->SetTicks(std::move(ticks));
  }

 private:
  void Release(ui::TrackBar* bar, int value) {
    Person([bar, value] { bar->UserRelease(value); });
  }

  TickSlider* slider_;
};

}  // namespace

std::unique_ptr<Binding> MakeSliderBinding(Renderer& renderer, ui::Control& control,
                                           QWidget* host) {
  return std::make_unique<SliderBinding>(renderer, control, host);
}

}  // namespace s9::gui
