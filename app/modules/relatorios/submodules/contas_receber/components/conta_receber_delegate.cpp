/*
 * Draws one receivable as a block of text lines, each with a left and a right part. linhas()
 * decides the texts, paint() lays them out from top to bottom and sizeHint() reserves the height.
 * The three share the line heights and agree that a settled account has six lines and an open one
 * four, so a line added or moved in one must be followed in the others.
 */
#include "app/modules/relatorios/submodules/contas_receber/components/conta_receber_delegate.h"

#include <QPainter>

#include "app/modules/relatorios/submodules/contas_receber/components/contas_receber_model.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace conta_receber_delegate {

// Pixels: the side margin, then the heights of the title line, an ordinary line and the coloured
// box. paint() and sizeHint() both use the heights, which keeps the text inside its row.
constexpr int kMargem = 16;
constexpr int kTitulo = 22;
constexpr int kLinha = 18;
constexpr int kCaixa = 26;

// An invalid date gives an empty text, so only the label before it remains.
QString data(const QDateTime& quando) {
    return quando.isValid() ? DateTimeExtension::formattedOnlyDate(quando) : QString();
}

}  // namespace conta_receber_delegate

// The order matters: paint() draws the first line as the title and the fifth, "Recebido", in the
// box.
QList<ContaReceberDelegate::Linha> ContaReceberDelegate::linhas(const ContaReceberLinha& c) {
    using conta_receber_delegate::data;
    const ContaPagarReceberDto& conta = c.conta.contaPagarReceber;
    QList<Linha> linhas{
        {c.nomeCliente(), DoubleExtension::money(conta.valor)},
        {QStringLiteral("Doc: ") + conta.documento, QStringLiteral("Multa: ") + DoubleExtension::money(c.multaReais)},
        {QStringLiteral("Emissão: ") + data(conta.base ? conta.base->dataHoraCriado : QDateTime()),
         QStringLiteral("Juros: ") + DoubleExtension::money(c.jurosReais)},
        {QStringLiteral("Venc: ") + data(conta.vencimento),
         QStringLiteral("A liquidar: ") + DoubleExtension::money(c.valorLiquido)}};
    // Adds exactly two lines, which sizeHint() counts as one box and one ordinary line.
    if (c.liquidado()) {
        linhas << Linha{QStringLiteral("Recebido"), DoubleExtension::money(c.valorLiquidado)};
        // The right side stays empty without a rescheduled amount, but the line is still added, so
        // the height does not depend on it.
        linhas << Linha{data(c.dataLiquidacao), c.valorReparcelado > 0
                                                    ? QStringLiteral("Reparcelado: ") + DoubleExtension::money(c.valorReparcelado)
                                                    : QString()};
    }
    return linhas;
}

void ContaReceberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace conta_receber_delegate;
    const auto* model = qobject_cast<const ContasReceberModel*>(index.model());
    // The index must come straight from a ContasReceberModel; with a proxy model in between
    // nothing would be painted.
    if (!model) return;
    const QList<Linha> textos = linhas(model->conta(index.row()));
    painter->save();
    // The 8 pixels above and below are the 16 that sizeHint() adds.
    const QRect r = option.rect.adjusted(kMargem, 8, -kMargem, -8);
    QFont titulo = option.font;
    titulo.setPixelSize(15);
    titulo.setBold(true);
    QFont sub = option.font;
    sub.setPixelSize(13);
    int y = r.top();
    for (qsizetype i = 0; i < textos.size(); ++i) {
        const Linha& linha = textos[i];
        const bool primeira = i == 0;
        // Reached only by settled accounts, since the others end at index 3.
        const bool caixa = i == 4;
        const int altura = primeira ? kTitulo : caixa ? kCaixa : kLinha;
        QRect faixa(r.left(), y, r.width(), altura);
        if (caixa) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0xE8, 0xF5, 0xE9));
            painter->drawRoundedRect(faixa.adjusted(0, 2, 0, -2), 6, 6);
            faixa.adjust(8, 0, -8, 0);
        }
        painter->setFont(primeira ? titulo : sub);
        painter->setPen(primeira || caixa ? AppTheme::onSurface() : AppTheme::muted());
        const QFontMetrics fm(painter->font());
        // The amount on the right is measured first and kept whole; the left text gets the rest
        // less a gap of 12 and is cut with an ellipsis. In a band of 300 with an amount of 80, the
        // left has 208.
        const int larguraDireita = fm.horizontalAdvance(linha.direita);
        painter->drawText(faixa, Qt::AlignRight | Qt::AlignVCenter, linha.direita);
        painter->drawText(faixa.adjusted(0, 0, -larguraDireita - 12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          fm.elidedText(linha.esquerda, Qt::ElideRight, std::max(0, faixa.width() - larguraDireita - 12)));
        y += altura;
    }
    painter->setPen(AppTheme::lightGrey());
    // The separator uses the full row rectangle, not the inset one, so it reaches both edges.
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QSize ContaReceberDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace conta_receber_delegate;
    const auto* model = qobject_cast<const ContasReceberModel*>(index.model());
    const bool liquidado = model && model->conta(index.row()).liquidado();
    // An open account takes 16 + 22 + 3 * 18 = 92 pixels; a settled one adds 26 + 18 and takes
    // 136.
    return {option.rect.width(), 16 + kTitulo + 3 * kLinha + (liquidado ? kCaixa + kLinha : 0)};
}
