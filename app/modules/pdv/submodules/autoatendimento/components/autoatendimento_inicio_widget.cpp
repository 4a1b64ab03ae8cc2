/*
 * Fills the kiosk page frame with a two-line invitation, a button and a hint, and gives the button
 * and the rest of the page the same callback.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_inicio_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"

AutoatendimentoInicioWidget::AutoatendimentoInicioWidget(std::function<void()> iniciar, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("AutoatendimentoInicioWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pagina = new AutoatendimentoPaginaWidget(QString(), true, true, this);
    layout->addWidget(pagina);
    pagina->adicionarTexto(QStringLiteral("Faça aqui"), 32, 600);
    pagina->adicionarTexto(QStringLiteral("seu atendimento!"), 32, 900);
    // Passed by copy, because iniciar is still needed below, where it is moved into the tap
    // handler.
    pagina->adicionarBotao(QStringLiteral("INICIAR"), QStringLiteral("Btn iniciar autoatendimento"), iniciar);
    QLabel* dica = pagina->adicionarTexto(QStringLiteral("Toque na tela para começar"), 16, 400);
    dica->setStyleSheet(QStringLiteral("color: #757575;"));
    pagina->setAoTocar(std::move(iniciar));
}
