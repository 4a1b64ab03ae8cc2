/*
 * Builds the tile that shows one payment method's total, with optional breakdown rows and a tap
 * action. daForma turns the movement lines into breakdown rows, decides whether the tile opens,
 * and passes both to the constructor, which lays them out and takes the rows over. The enabled
 * flag and the callback are fixed at construction and together govern the cursor, the arrow and
 * the tap, so a changed total needs a new tile.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_forma_pagamento_list_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_operacao_forma_pagamento_list_tile.h"
#include "app/modules/pdv/submodules/fechamento_caixa/enums/tipo_operacao_fechamento_caixa_enum.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

TotalPorFormaPagamentoListTile::TotalPorFormaPagamentoListTile(EnumFormaPagamento formaPagamento, double valor,
                                                               QList<TotalPorOperacaoFormaPagamentoListTile*> detalhes,
                                                               std::function<void()> aoTocar, bool habilitado,
                                                               bool mascarado, QWidget* parent)
    : QFrame(parent), aoTocar_(std::move(aoTocar)), habilitado_(habilitado) {
    const QString descricao = EnumFormaPagamentoExtension::descricao(formaPagamento);
    setObjectName(QStringLiteral("TotalPorFormaPagamento ") + descricao);
    // Tests the member, since the aoTocar parameter has already been moved from in the initialiser
    // list.
    setCursor(habilitado_ && aoTocar_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(4, 2, 4, 2);
    linha->setSpacing(8);
    auto* coluna = new QVBoxLayout;
    coluna->setSpacing(0);
    auto* topo = new QHBoxLayout;
    auto* nome = new QLabel(descricao, this);
    nome->setStyleSheet(QStringLiteral("font-size: 16px;"));
    topo->addWidget(nome, 1);
    // When masked, the amount never reaches the label, so it can't be read from the widget's text
    // either.
    auto* valorLabel = new QLabel(mascarado ? QStringLiteral("R$ •••••") : DoubleExtension::money(valor), this);
    valorLabel->setObjectName(QStringLiteral("Valor"));
    valorLabel->setStyleSheet(QStringLiteral("font-size: 16px;"));
    topo->addWidget(valorLabel);
    coluna->addLayout(topo);
    if (!detalhes.isEmpty()) {
        auto* bloco = new QFrame(this);
        bloco->setObjectName(QStringLiteral("Detalhes"));
        // The selector must match the object name set above. It limits the border and margin to
        // this frame; without it they would also apply to the labels inside.
        bloco->setStyleSheet(
            QStringLiteral("#Detalhes { border-left: 1px solid %1; margin-left: 16px; }").arg(AppTheme::lightGrey().name()));
        auto* detalhesColuna = new QVBoxLayout(bloco);
        detalhesColuna->setContentsMargins(8, 2, 0, 0);
        detalhesColuna->setSpacing(0);
        for (auto* detalhe : detalhes) {
            // The rows arrive without a parent. From here the frame owns them and deletes them
            // with the tile.
            detalhe->setParent(bloco);
            detalhesColuna->addWidget(detalhe);
        }
        coluna->addWidget(bloco);
    }
    linha->addLayout(coluna, 1);
    // The arrow promises a page: a row with nowhere to go shows none.
    if (aoTocar_) {
        auto* seta = new QLabel(QStringLiteral("›"), this);
        seta->setObjectName(QStringLiteral("Seta"));
        seta->setStyleSheet(QStringLiteral("font-size: 22px; color: %1;")
                                .arg((habilitado_ ? AppTheme::onSurface() : AppTheme::lightGrey()).name()));
        linha->addWidget(seta, 0, Qt::AlignVCenter);
    }
}

void TotalPorFormaPagamentoListTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The release also arrives when the pointer was dragged off the tile after the press, so the
    // position test lets the user cancel a tap by moving away.
    if (habilitado_ && aoTocar_ && rect().contains(event->position().toPoint())) aoTocar_();
}

TotalPorFormaPagamentoListTile* TotalPorFormaPagamentoListTile::daForma(
    EnumFormaPagamento forma, double valor, const QList<FechamentoCaixaOperacaoItem>& emDinheiroSomadas,
    const QList<FechamentoCaixaOperacaoItem>& cartaoCreditoSomadas, std::function<void()> aoTocar, bool mascarado) {
    // This rule stands for methods other than cash and credit card; both branches below replace
    // it.
    bool habilitado = valor > 0;
    QList<TotalPorOperacaoFormaPagamentoListTile*> detalhes;
    if (forma == EnumFormaPagamento::dinheiro) {
        habilitado = false;
        for (const FechamentoCaixaOperacaoItem& linha : emDinheiroSomadas) {
            // Cash opens on any non-zero kind, negatives included: a session with only a
            // withdrawal of -30 still has lines to look at.
            habilitado = habilitado || linha.valor != 0;
            detalhes << new TotalPorOperacaoFormaPagamentoListTile(
                TipoOperacaoFechamentoCaixaEnumExtension::descricao(linha.tipoOperacao), linha.valor, false, mascarado);
        }
    } else if (forma == EnumFormaPagamento::cartaoCredito) {
        qint64 centavos = 0;
        habilitado = false;
        for (const auto& linha : cartaoCreditoSomadas) {
            // Summed in whole cents so that binary fractions don't build up: 50.00 and 20.10
            // become 5000 + 2010 = 7010, shown as 70.10.
            centavos += DoubleExtension::toCents(linha.valor);
            habilitado = habilitado || linha.valor > 0;
        }
        // Overrides the caller's total, so the figure at the top agrees with the rows below it.
        valor = double(centavos) / 100;
        // The rows depend on the sum but opening depends on each kind: kinds of 30 and -30 give a
        // total of 0 and no rows, yet the tile still opens.
        if (valor > 0)
            for (const auto& linha : cartaoCreditoSomadas) {
                const bool indefinido = linha.tipoCartaoCredito == EnumFormaPagamentoCartaoCredito::indefinido;
                if (indefinido && linha.valor == 0) continue;
                detalhes << new TotalPorOperacaoFormaPagamentoListTile(
                    EnumFormaPagamentoCartaoCreditoExtension::descricao(
                        linha.tipoCartaoCredito.value_or(EnumFormaPagamentoCartaoCredito::indefinido)),
                    linha.valor, indefinido, mascarado);
            }
    }
    // Masking overrides the result of every branch, so a masked tile keeps its arrow, in grey, but
    // ignores taps.
    return new TotalPorFormaPagamentoListTile(forma, valor, detalhes, std::move(aoTocar), habilitado && !mascarado,
                                              mascarado);
}
