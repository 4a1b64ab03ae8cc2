#pragma once

#include <QFont>
#include <QString>

class QCheckBox;
class QLabel;

// The pieces that go into a settings card (the card itself is `CenterBox::cartao`).
namespace CartaoConfiguracao {

// A switch or check tile keyed by its title.
QCheckBox* opcao(const QString& titulo, int tamanho = 15);
// A wrapped line of text.
QLabel* texto(const QString& conteudo, int tamanho, int peso = QFont::Normal);

}  // namespace CartaoConfiguracao
