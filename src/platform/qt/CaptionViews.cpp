// The views of controls with a caption: labels, buttons, check boxes, option
// buttons and frames, and of picture boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/Forms.h"
#include "platform/qt/ControlKinds.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

// A caption with the toolkit's line breaks.
QString captionText(const std::string& caption) {
  // Only CR LF pairs become LF; a lone CR is left as it is.
  QString text = ToQt(caption);
  text.replace("\r\n", "\n");
  return text;
}

// A caption as the toolkit's buttons and frames take it, in which "&" marks
// the access key: a caption that is text has each "&" doubled, so that it
// shows as it is.
QString toolkitCaption(const forms::CaptionedControl& control) {
  QString text = captionText(control.Caption());
  // Without access-key marking, each '&' is doubled, so a caption "A&B" shows as A&B. With
  // marking, the toolkit reads the '&' as the key mark.
  if (!control.MarksAccessKey()) text.replace("&", "&&");
  return text;
}

// A label's caption with its access key underlined.
QString labelHtml(const std::string& caption) {
  QString text = captionText(caption);
  QString html;
  bool underlined = false;
  // Walks the text character by character. "&x" underlines x the first time only, and later marks
  // give a plain x. "&&" gives one '&'. For example, "&Naam && adres" becomes <u>N</u>aam &amp;
  // adres.
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
    // The bound check keeps a final '&' from reading past the end; that '&' falls to the last
    // branch and is escaped as ordinary text.
    if (c == '&' && i + 1 < text.size()) {
      QChar next = text.at(++i);
      QString escaped = QString(next).toHtmlEscaped();
      if (next == '&' || underlined) {
        html += escaped;
      } else {
        html += "<u>" + escaped + "</u>";
        underlined = true;
      }
    } else if (c == '\n') {
      html += "<br>";
    } else {
      html += QString(c).toHtmlEscaped();
    }
  }
  // pre-wrap keeps runs of spaces that HTML would otherwise collapse, and the word-wrapped label
  // can still break lines.
  return "<span style=\"white-space:pre-wrap\">" + html + "</span>";
}

// 1 gives right, 2 gives centre, and 0 or any other value gives left.
Qt::Alignment horizontal(int alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// BorderStyle 1 gives a sunken panel, and every other value gives no frame. The style is written
// only when it differs from what the widget shows.
void setBorder(QFrame& frame, int borderStyle) {
  int style = borderStyle == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
  if (frame.frameStyle() != style) frame.setFrameStyle(style);
}

class LabelView : public ControlView {
 public:
  LabelView(forms::Label& label, QLabel* widget, InputSink& sink)
      : ControlView(label, widget, sink), label_(label), widget_(widget) {
    widget->setWordWrap(true);
  }

 private:
  void SyncKind(bool) override {
    // The text is rebuilt only when the caption or the access-key flag changed since the last
    // Sync.
    if (label_.Caption() != caption_ || label_.MarksAccessKey() != keyed_) {
      caption_ = label_.Caption();
      keyed_ = label_.MarksAccessKey();
      // Rich text is used only when the label marks access keys and its caption holds a '&'.
      // Otherwise plain text shows characters such as '<' literally.
      bool marked = keyed_ && caption_.find('&') != std::string::npos;
      widget_->setTextFormat(marked ? Qt::RichText : Qt::PlainText);
      widget_->setText(marked ? labelHtml(caption_) : captionText(caption_));
    }
    // Labels keep their text at the top, whatever their horizontal alignment.
    Qt::Alignment alignment = horizontal(label_.Alignment()) | Qt::AlignTop;
    if (widget_->alignment() != alignment) widget_->setAlignment(alignment);
    setBorder(*widget_, label_.BorderStyle());
  }

  forms::Label& label_;
  QLabel* widget_;
  std::string caption_ = "\x01";  // differs from every caption, so the first Sync sets it
  bool keyed_ = true;
};

// Buttons of the toolkit grab their access key as a shortcut of their own;
// the runtime handles access keys, so the shortcut is dropped.
template <class Button>
void setButtonText(Button& button, const forms::CaptionedControl& control) {
  QString text = toolkitCaption(control);
  // An unchanged text returns early, so the shortcut is not touched on every Sync.
  if (button.text() == text) return;
  button.setText(text);
  // setText makes the toolkit take the '&' key as the button's shortcut again, so the shortcut is
  // cleared after each new text.
  button.setShortcut(QKeySequence());
}

class ButtonView : public ControlView {
 public:
  ButtonView(forms::CommandButton& button, QPushButton* widget, InputSink& sink)
      : ControlView(button, widget, sink), button_(button), widget_(widget) {
    // An auto-default button becomes the default when it gets the focus; turning this off leaves
    // the Default property as the only thing that decides.
    widget->setAutoDefault(false);
  }

 private:
  void SyncKind(bool) override {
    setButtonText(*widget_, button_);
    if (widget_->isDefault() != button_.Default()) widget_->setDefault(button_.Default());
  }
  // Shows the button held down while the mouse is down on it, as ControlView::Mouse reports.
  void Pressed(bool down) override { widget_->setDown(down); }

  forms::CommandButton& button_;
  QPushButton* widget_;
};

class CheckBoxView : public ControlView {
 public:
  CheckBoxView(forms::CheckBox& check, QCheckBox* widget, InputSink& sink)
      : ControlView(check, widget, sink), check_(check), widget_(widget) {
    // Tristate is needed for the widget to show the third state, which Value 2 selects in the
    // table below.
    widget->setTristate(true);
  }

 private:
  void SyncKind(bool) override {
    setButtonText(*widget_, check_);
    // Value indexes the table: 0 is unchecked, 1 checked, 2 partly checked.
    static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (widget_->checkState() != states[check_.Value()]) widget_->setCheckState(states[check_.Value()]);
  }

  forms::CheckBox& check_;
  QCheckBox* widget_;
};

class OptionView : public ControlView {
 public:
  OptionView(forms::OptionButton& option, QRadioButton* widget, InputSink& sink)
      : ControlView(option, widget, sink), option_(option), widget_(widget) {
    // The runtime clears the other options of the group itself.
    widget->setAutoExclusive(false);
  }

 private:
  void SyncKind(bool) override {
    setButtonText(*widget_, option_);
    if (widget_->isChecked() != option_.Value()) widget_->setChecked(option_.Value());
  }

  forms::OptionButton& option_;
  QRadioButton* widget_;
};

class FrameView : public ControlView {
 public:
  FrameView(forms::Frame& frame, QGroupBox* widget, InputSink& sink)
      : ControlView(frame, widget, sink), frame_(frame), widget_(widget) {}

 private:
  void SyncKind(bool) override {
    // Frames take the same access-key rule as buttons.
    QString title = toolkitCaption(frame_);
    if (widget_->title() != title) widget_->setTitle(title);
  }

  forms::Frame& frame_;
  QGroupBox* widget_;
};

class PictureView : public ControlView {
 public:
  PictureView(forms::PictureBox& picture, QFrame* widget, InputSink& sink)
      : ControlView(picture, widget, sink), picture_(picture), widget_(widget) {}

 private:
  void SyncKind(bool) override { setBorder(*widget_, picture_.BorderStyle()); }

  forms::PictureBox& picture_;
  QFrame* widget_;
};

}  // namespace

// The widget is made as a child of parent, so the toolkit's parent owns it. The view holds only a
// guarded pointer to it.
std::unique_ptr<ControlView> MakeLabelView(forms::Label& label, QWidget* parent, InputSink& sink) {
  return std::make_unique<LabelView>(label, new QLabel(parent), sink);
}

std::unique_ptr<ControlView> MakeButtonView(forms::CommandButton& button, QWidget* parent, InputSink& sink) {
  return std::make_unique<ButtonView>(button, new QPushButton(parent), sink);
}

std::unique_ptr<ControlView> MakeCheckBoxView(forms::CheckBox& check, QWidget* parent, InputSink& sink) {
  return std::make_unique<CheckBoxView>(check, new QCheckBox(parent), sink);
}

std::unique_ptr<ControlView> MakeOptionView(forms::OptionButton& option, QWidget* parent, InputSink& sink) {
  return std::make_unique<OptionView>(option, new QRadioButton(parent), sink);
}

std::unique_ptr<ControlView> MakeFrameView(forms::Frame& frame, QWidget* parent, InputSink& sink) {
  return std::make_unique<FrameView>(frame, new QGroupBox(parent), sink);
}

std::unique_ptr<ControlView> MakePictureView(forms::PictureBox& picture, QWidget* parent, InputSink& sink) {
  return std::make_unique<PictureView>(picture, new QFrame(parent), sink);
}

}  // namespace qtui
