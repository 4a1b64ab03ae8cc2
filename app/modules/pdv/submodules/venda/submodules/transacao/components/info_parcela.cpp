/*
 * Lays out a small summary of one payment from labels built by a single helper. The payment is
 * read once, during construction, and is not kept, so a later change to it does not show;
 * pagamento must not be null.
 */
#include "app/modules/pdv/submodules/venda/submodules/transacao/components/info_parcela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

InfoParcela::InfoParcela(std::shared_ptr<VendaFormaPagamentoStore> pagamento, const QString& informacao, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("InfoParcela"));
    // Labels are created without a parent and get one when their layout joins coluna, which is
    // installed on this widget; one left out of the layouts would have no owner.
    const auto rotulo = [](const QString& texto, int tamanho, int peso, const QString& chave) {
        auto* label = new QLabel(texto);
        label->setObjectName(chave);
        label->setWordWrap(true);
        label->setFont(AppTheme::current().font(tamanho, peso));
        return label;
    };
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 16);
    auto* linha = new QHBoxLayout;
    auto* valor = new QVBoxLayout;
    valor->addWidget(rotulo(QStringLiteral("Valor"), 15, QFont::Medium, QStringLiteral("Valor titulo")));
    valor->addWidget(rotulo(DoubleExtension::money(pagamento->valor()), 22, QFont::Normal, QStringLiteral("Valor")));
    // The stretch of 1 gives the spare width to the amount and pushes the method to the right
    // edge.
    linha->addLayout(valor, 1);
    QLabel* forma = rotulo(EnumFormaPagamentoExtension::descricao(pagamento->formaPagamento()), 15, QFont::Medium,
                           QStringLiteral("Forma de pagamento"));
    forma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linha->addWidget(forma);
    coluna->addLayout(linha);
    QLabel* info = rotulo(informacao, 14, QFont::Normal, QStringLiteral("Informacao forma pagamento"));
    // The colour is set on this label alone, so the others keep the theme's.
    info->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(info);
}
