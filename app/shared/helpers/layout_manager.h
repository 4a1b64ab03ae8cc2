#pragma once

class QWidget;

// Size questions pages ask about the window they are in.
namespace LayoutManager {

// From 992 logical pixels wide on.
bool telaGrande(const QWidget* context);

// Every larger class falls back to the small value, so this holds at every width; pages still
// ask it so that the breakpoint can move in one place.
bool telaPequena(const QWidget* context);

}  // namespace LayoutManager
