#pragma once

class QBoxLayout;
class QWidget;

/// Room for a window's print frame: a window sized to its fields can be narrower than the frame
/// raised over it, which would then be cut off at both sides ("nt directly to printer").
namespace PrintFrameRoom {

/// Makes the window's top layout at least as wide as the frame wants to be, with a margin.
void reserve(QBoxLayout* windowLayout, const QWidget* printFrame);

} // namespace PrintFrameRoom
