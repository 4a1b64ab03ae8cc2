/*
 * Shows two totals at opposite ends of a row, each a small caption above a large value, in a
 * frameless area that scrolls sideways when space runs out. The constructor builds both columns
 * and keeps their value labels, which stay blank until setValores fills them.
 */
#include "app/modules/relatorios/components/card_totalizadores_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace card_totalizadores_widget {

// Hands the value label back through the pointer reference, for setValores to use later. The
// column and its labels have no parent yet; they get one when the column is added to the row of a
// widget.
QVBoxLayout* coluna(const CardTotalizadoresWidget::Par& par, Qt::Alignment lado, QLabel*& valor) {
    auto* caixa = new QVBoxLayout;
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);
    auto* texto = new QLabel(par.legenda);
    texto->setStyleSheet(QStringLiteral("font-size: 12px;"));
    texto->setAlignment(lado);
    caixa->addWidget(texto);
    valor = new QLabel;
    // The key becomes the object name, so findChild can reach this value.
    valor->setObjectName(par.chave);
    valor->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
    valor->setAlignment(lado);
    caixa->addWidget(valor);
    return caixa;
}

}  // namespace card_totalizadores_widget

CardTotalizadoresWidget::CardTotalizadoresWidget(Par esquerda, Par direita, QWidget* parent) : QScrollArea(parent) {
    using card_totalizadores_widget::coluna;
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("ConteudoCardTotalizadores"));
    conteudo->setStyleSheet(QStringLiteral("#ConteudoCardTotalizadores { background: transparent; }"));
    auto* linha = new QHBoxLayout(conteudo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addLayout(coluna(esquerda, Qt::AlignLeft, esquerda_));
    // A fixed gap that remains when the stretch after it shrinks to nothing.
    linha->addSpacing(20);
    linha->addStretch(1);
    linha->addLayout(coluna(direita, Qt::AlignRight, direita_));
    setFrameShape(QFrame::NoFrame);
    // Lets the content grow to the full width, which pushes the right column to the edge; below
    // the content's minimum width the horizontal bar appears.
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"
                                 " QScrollArea > QWidget > QWidget { background: transparent; }"
                                 " QScrollBar:horizontal { height: 4px; }"));
    // The scroll area takes ownership of the content, which had no parent until here.
    setWidget(conteudo);
}

void CardTotalizadoresWidget::setValores(const QString& esquerda, const QString& direita) {
    esquerda_->setText(esquerda);
    direita_->setText(direita);
}
