#pragma once

#include <QList>

#include <QFont>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QWidget;

// The pieces of a settings page: each a framed white box of its widgets, top to bottom, and
// the cards together in one centred column of 800 at most, as wide as the page allows.
namespace CartaoConfiguracao {

QFrame* cartao(const QList<QWidget*>& filhos);
QWidget* coluna(const QList<QWidget*>& cartoes);
// A switch or check tile keyed by its title.
QCheckBox* opcao(const QString& titulo, int tamanho = 15);
// A wrapped line of text.
QLabel* texto(const QString& conteudo, int tamanho, int peso = QFont::Normal);

}  // namespace CartaoConfiguracao
