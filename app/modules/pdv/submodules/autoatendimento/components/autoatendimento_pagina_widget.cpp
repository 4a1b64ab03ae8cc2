/*
 * Lays out a kiosk page as optional bars above a scrolling column, and switches between an upright
 * and a wide form. The constructor builds the pieces of both forms at once; aplicarOrientacao then
 * shows or hides them, first from the constructor and again on each resize. Texts and buttons go
 * into conteudo_, which sits between two stretches that keep it centred. With a tap handler set, a
 * press that reaches the page is accepted so that the matching release can run the handler.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/widgets/scroll_area.h"

AutoatendimentoPaginaWidget::AutoatendimentoPaginaWidget(const QString& titulo, bool comAppBar, bool podeVoltar,
                                                         QWidget* parent)
    : QWidget(parent), titulo_(titulo), coluna_(new QWidget) {
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->setSpacing(0);
    if (comAppBar) {
        // One bar per orientation: the upright one carries the title.
        appBarRetrato_ = new AppBarWidget(
            titulo_, {.automaticallyImplyLeading = podeVoltar, .key = QStringLiteral("AutoatendimentoAppBar")});
        // Both bars are created together or not at all, so later code tests only appBarRetrato_.
        // This one has no title because the wide form shows it as a heading in the column.
        appBarPaisagem_ = new AppBarWidget(
            QString(), {.automaticallyImplyLeading = podeVoltar, .key = QStringLiteral("AutoatendimentoAppBarPaisagem")});
        fora->addWidget(appBarRetrato_);
        fora->addWidget(appBarPaisagem_);
    }
    coluna_->setObjectName(QStringLiteral("AutoatendimentoConteudo"));
    auto* centro = new QVBoxLayout(coluna_);
    centro->setContentsMargins(16, 16, 16, 16);
    centro->setSpacing(kEspaco);
    centro->addStretch(1);
    if (!titulo_.isEmpty()) {
        titulo_paisagem_ = texto(titulo_, 32, 600, QStringLiteral("AutoatendimentoTitulo"));
        centro->addWidget(titulo_paisagem_);
    }
    conteudo_ = new QVBoxLayout;
    conteudo_->setSpacing(kEspaco);
    conteudo_->setAlignment(Qt::AlignHCenter);
    centro->addLayout(conteudo_);
    centro->addStretch(1);
    QScrollArea* rolagem = newScrollArea(coluna_);
    rolagem->setObjectName(QStringLiteral("AutoatendimentoRolagem"));
    // A tap on the page's blank space leaves the keyboard where it was (the CPF/CNPJ keypad).
    rolagem->setFocusPolicy(Qt::NoFocus);
    fora->addWidget(rolagem, 1);
    // Needs the bars, heading and column to exist already; it sets their visibility before the
    // first resize event arrives.
    aplicarOrientacao();
}

ButtonWidget* AutoatendimentoPaginaWidget::botao(const QString& texto, const QString& key, std::function<void()> acao) {
    ButtonWidgetOptions opcoes;
    opcoes.style = ButtonDefaultStyle::Primary;
    // 24 points, smaller only for a caption that would not fit the button ("ESTORNAR PAGAMENTO").
    int tamanho = 24;
    QFont fonte;
    fonte.setBold(true);
    // The caption gets 320 - 64 = 256 pixels. Sizes 24 down to 17 are measured in bold and the
    // first that fits is kept; if none does, the loop ends at 16, which is used without measuring.
    for (; tamanho > 16; --tamanho) {
        fonte.setPixelSize(tamanho);
        if (QFontMetrics(fonte).horizontalAdvance(texto) <= kLarguraBotao - 64) break;
    }
    opcoes.fontSize = tamanho;
    opcoes.key = key;
    // The button is created without a parent, so whoever calls botao directly must put it in a
    // layout or own it.
    auto* b = new ButtonWidget(std::move(acao), texto, opcoes);
    b->setFixedSize(kLarguraBotao, kAlturaBotao);
    return b;
}

ButtonWidget* AutoatendimentoPaginaWidget::adicionarBotao(const QString& texto, const QString& key,
                                                          std::function<void()> acao) {
    ButtonWidget* b = botao(texto, key, std::move(acao));
    conteudo_->addWidget(b, 0, Qt::AlignHCenter);
    return b;
}

QLabel* AutoatendimentoPaginaWidget::texto(const QString& texto, int pixels, int peso, const QString& key) {
    auto* rotulo = new QLabel(texto);
    rotulo->setObjectName(key);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
    QFont fonte = rotulo->font();
    fonte.setPixelSize(pixels);
    fonte.setWeight(static_cast<QFont::Weight>(peso));
    rotulo->setFont(fonte);
    return rotulo;
}

QLabel* AutoatendimentoPaginaWidget::adicionarTexto(const QString& texto, int pixels, int peso, const QString& key) {
    QLabel* rotulo = AutoatendimentoPaginaWidget::texto(texto, pixels, peso, key);
    conteudo_->addWidget(rotulo);
    return rotulo;
}

void AutoatendimentoPaginaWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    aplicarOrientacao();
}

void AutoatendimentoPaginaWidget::aplicarOrientacao() {
    // A square window counts as upright, since the comparison is strict.
    paisagem_ = width() > height();
    if (appBarRetrato_) {
        appBarRetrato_->setVisible(!paisagem_);
        appBarPaisagem_->setVisible(paisagem_);
    }
    // Without a bar nothing else would carry the title, so the heading then shows in both
    // orientations.
    if (titulo_paisagem_) titulo_paisagem_->setVisible(paisagem_ || !appBarRetrato_);
    // The column fills at least the screen below the bar, so short content stands centred.
    const int barra = appBarRetrato_ ? kAlturaAppBar : 0;
    // At a height of 800 this gives 800 - 56 - 2 = 742 with a bar and 798 without one; the clamp
    // keeps a tiny window from asking for a negative minimum.
    coluna_->setMinimumHeight(std::max(0, height() - barra - 2));
}

// A press on a text or on blank space comes up to here (labels and the scroll area leave it);
// taking it makes the release of the same tap come here too.
void AutoatendimentoPaginaWidget::mousePressEvent(QMouseEvent* event) {
    if (aoTocar_) event->accept();
    else QWidget::mousePressEvent(event);
}

void AutoatendimentoPaginaWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!aoTocar_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A finger that slides off the page before lifting cancels the tap, and other mouse buttons do
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) aoTocar_();
}
