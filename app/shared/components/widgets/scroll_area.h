#pragma once

class QScrollArea;
class QWidget;

// The frameless scroll area of the application's pages: `content` (which may be set later)
// follows the area's width and scrolls when it is taller.
QScrollArea* newScrollArea(QWidget* content = nullptr, QWidget* parent = nullptr);

// The room a list inside `area` keeps on its right so that no row's end sits where the vertical
// bar is drawn, whether the bar shows or not: a list rebuilt while the area is shown is as wide
// as the whole area until Qt hides a bar it no longer needs, so a row's last icon or amount sat
// half under the bar.
int faixaDaBarraDeRolagem(const QScrollArea* area);
