#pragma once

#include <QList>

class QFrame;
class QWidget;

// The cards of a settings page: each a framed white box of its widgets, top to bottom, and
// the cards together in one centred column of 800 at most, as wide as the page allows.
namespace CartaoConfiguracao {

QFrame* cartao(const QList<QWidget*>& filhos);
QWidget* coluna(const QList<QWidget*>& cartoes);

}  // namespace CartaoConfiguracao
