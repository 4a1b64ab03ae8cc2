#pragma once

class QScrollArea;
class QWidget;

// The frameless scroll area of the application's pages: `content` (which may be set later)
// follows the area's width and scrolls when it is taller.
QScrollArea* newScrollArea(QWidget* content = nullptr, QWidget* parent = nullptr);
