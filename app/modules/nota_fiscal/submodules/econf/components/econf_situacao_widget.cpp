/*
 * Turns a state into a styled label, and `setSituacao` does so afresh each time, so one badge can
 * follow an event through its states.
 */
#include "app/modules/nota_fiscal/submodules/econf/components/econf_situacao_widget.h"

EconfSituacaoWidget::EconfSituacaoWidget(EnumSituacaoEconf situacao, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("EconfSituacaoWidget"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setSituacao(situacao);
}

void EconfSituacaoWidget::setSituacao(EnumSituacaoEconf situacao) {
    const QColor cor = EnumSituacaoEconfHelper::cor(situacao);
    setText(EnumSituacaoEconfHelper::descricao(situacao));
    // The alpha of 40 out of 255 tints at about 16%: a colour of 211, 47, 47 gives `#d32f2f` text
    // on `rgba(211, 47, 47, 40)`.
    setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2, %3, %4, 40); border-radius: 6px; "
                                 "padding: 2px 8px; font-size: 12px; }")
                      .arg(cor.name())
                      .arg(cor.red())
                      .arg(cor.green())
                      .arg(cor.blue()));
}
