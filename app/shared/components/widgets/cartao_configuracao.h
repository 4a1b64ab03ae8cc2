#pragma once

#include <QFont>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;

// The pieces that go into a settings card (the card itself is `CenterBox::cartao`).
namespace CartaoConfiguracao {

// A switch or check tile keyed by its title.
QCheckBox* opcao(const QString& titulo, int tamanho = 15);
// A wrapped line of text.
QLabel* texto(const QString& conteudo, int tamanho, int peso = QFont::Normal);
// A tile with its explanation under its caption, in line with the caption's text; the
// explanation greys with the tile.
QWidget* comDescricao(QAbstractButton* tile, const QString& descricao);
// The thin line between the entries of a card.
QFrame* divisor();

}  // namespace CartaoConfiguracao
