// The views of combo boxes and scroll bars: widgets whose lists and sliders
// the toolkit runs itself, handing the user's choice to the runtime.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "platform/qt/ControlKinds.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

class ComboView : public ControlView {
 public:
  ComboView(forms::ComboBox& combo, QComboBox* widget, InputSink& sink)
      : ControlView(combo, widget, sink), combo_(combo), widget_(widget) {
    bool editable = combo.Style() != forms::vbComboDropdownList;
    widget->setEditable(editable);
    widget->setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
      widget->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
      widget->lineEdit()->setAcceptDrops(false);
    }
    // A choice from the open list is the user's pick.
    Keep(QObject::connect(widget, &QComboBox::activated, widget, [this](int index) {
      forms::ComboBox& target = combo_;
      Sink().Deliver([&target, index] {
        if (index >= 0 && index < target.ListCount()) forms::user::Pick(target, index);
      });
    }));
  }

  std::vector<QWidget*> InputWidgets() const override {
    if (widget_->lineEdit()) return {widget_, widget_->lineEdit()};
    return {widget_};
  }

  bool TakesWheel() const override { return false; }

  // The press moves the focus; on a box that took it, the press on the
  // button part opens the list (the toolkit's own handling).
  bool Mouse(QMouseEvent& event, QWidget* target) override {
    if (event.type() != QEvent::MouseButtonPress || event.button() != Qt::LeftButton) return target != widget_;
    forms::ComboBox& combo = combo_;
    QWidget* box = widget_;
    Sink().Deliver([&combo] { forms::user::Focus(combo); });
    return target != box || !combo.HasFocus();
  }

 private:
  void SyncKind(bool) override {
    bool same = widget_->count() == combo_.ListCount();
    for (int i = 0; same && i < combo_.ListCount(); ++i) same = widget_->itemText(i) == ToQt(combo_.List(i));
    if (!same) {
      widget_->clear();
      for (int i = 0; i < combo_.ListCount(); ++i) widget_->addItem(ToQt(combo_.List(i)));
    }
    if (widget_->currentIndex() != combo_.ListIndex()) widget_->setCurrentIndex(combo_.ListIndex());
    if (QLineEdit* edit = widget_->lineEdit()) {
      QString text = ToQt(combo_.Text());
      if (edit->text() != text) edit->setText(text);
    }
  }

  forms::ComboBox& combo_;
  QComboBox* widget_;
};

class ScrollBarView : public ControlView {
 public:
  ScrollBarView(forms::VScrollBar& bar, QScrollBar* widget, InputSink& sink)
      : ControlView(bar, widget, sink), bar_(bar), widget_(widget) {
    // The toolkit moves the slider; the runtime takes the new value.
    Keep(QObject::connect(widget, &QScrollBar::valueChanged, widget, [this](int value) {
      forms::VScrollBar& target = bar_;
      Sink().Deliver([&target, value] { forms::user::Scroll(target, value); });
    }));
  }

  // A press moves the focus to the bar; the toolkit then moves the slider,
  // unless a LostFocus refused the move.
  bool Mouse(QMouseEvent& event, QWidget*) override {
    if (event.type() != QEvent::MouseButtonPress || event.button() != Qt::LeftButton) return false;
    forms::VScrollBar& bar = bar_;
    Sink().Deliver([&bar] { forms::user::Focus(bar); });
    return !bar.HasFocus();
  }

 private:
  void SyncKind(bool) override {
    int low = std::min(bar_.Min(), bar_.Max());
    int high = std::max(bar_.Min(), bar_.Max());
    // A bar whose Min is above its Max has Min at the top.
    if (widget_->invertedAppearance() != (bar_.Min() > bar_.Max()))
      widget_->setInvertedAppearance(bar_.Min() > bar_.Max());
    if (widget_->minimum() != low || widget_->maximum() != high) widget_->setRange(low, high);
    if (widget_->singleStep() != bar_.SmallChange()) widget_->setSingleStep(bar_.SmallChange());
    if (widget_->pageStep() != bar_.LargeChange()) widget_->setPageStep(bar_.LargeChange());
    if (widget_->value() != bar_.Value()) widget_->setValue(bar_.Value());
  }

  forms::VScrollBar& bar_;
  QScrollBar* widget_;
};

}  // namespace

std::unique_ptr<ControlView> MakeComboBoxView(forms::ComboBox& combo, QWidget* parent, InputSink& sink) {
  return std::make_unique<ComboView>(combo, new QComboBox(parent), sink);
}

std::unique_ptr<ControlView> MakeScrollBarView(forms::VScrollBar& bar, QWidget* parent, InputSink& sink) {
  return std::make_unique<ScrollBarView>(bar, new QScrollBar(Qt::Vertical, parent), sink);
}

}  // namespace qtui
