#pragma once

// The scrolling frame of a short list shown inside a dialog's card (attendants, a bill's lines):
// the card stays put and a long list scrolls inside it, drawn on the card's own white.

#include <QString>

class QScrollArea;
class QWidget;

// Wraps `content` (the list's rows) in a frameless vertical scroll area named `objectName`,
// as tall as the rows up to `alturaMaxima`, that scrolls by dragging as well as by the wheel.
QScrollArea* dialogListScrollArea(QWidget* content, const QString& objectName, int alturaMaxima);
