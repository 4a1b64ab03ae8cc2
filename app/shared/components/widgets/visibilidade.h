#pragma once

class QWidget;

// Shows or hides a filter piece by a rule of its own. A piece not yet placed in its panel is
// never shown by this (it would open as a window of its own): it is left for the layout that
// takes it to show, as any new piece.
void aplicarVisibilidade(QWidget* peca, bool visivel);
