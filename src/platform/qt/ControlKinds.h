/*
 * Declares one factory for each kind of control; each makes the view together with its widget, as
 * a child of parent, and hands the user's input to sink. MakeControlView picks among them by the
 * control's dynamic type. The forward declarations of the forms classes let this header be
 * included without the forms headers.
 */
#pragma once
// The views of the kinds of control, made by MakeControlView.
#include <memory>

#include "platform/qt/ControlView.h"

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
class VScrollBar;
}  // namespace forms

namespace qtui {

std::unique_ptr<ControlView> MakeLabelView(forms::Label& label, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeButtonView(forms::CommandButton& button, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeCheckBoxView(forms::CheckBox& check, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeOptionView(forms::OptionButton& option, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeFrameView(forms::Frame& frame, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakePictureView(forms::PictureBox& picture, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeTextBoxView(forms::TextBox& box, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeComboBoxView(forms::ComboBox& combo, QWidget* parent, InputSink& sink);
std::unique_ptr<ControlView> MakeScrollBarView(forms::VScrollBar& bar, QWidget* parent, InputSink& sink);

}  // namespace qtui
