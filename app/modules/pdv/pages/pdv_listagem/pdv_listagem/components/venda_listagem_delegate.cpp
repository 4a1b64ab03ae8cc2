/*
 * Draws one sale per row straight from the VendaSimpleDto held by VendasListagemModel, without
 * going through the model's data(). sizeHint() sets the height by counting the lines a sale will
 * have, and paint() then fills that height with a title line and two columns taken from
 * VendasListagemModel::linhas(). The two must agree: a line added to linhas() needs the same
 * condition in sizeHint(), or the row's text runs past its bottom. The constants below are shared
 * by both for that reason.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/venda_listagem_delegate.h"

#include <QPainter>

#include "app/modules/pdv/components/listagem_filtrada/badge_cancelada.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/vendas_listagem_model.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace venda_listagem_delegate {
constexpr int kMargem = 10;
constexpr int kAlturaTitulo = 22;
constexpr int kAlturaLinha = 20;

// The names are the keys that linhas() puts beside each left-hand text. An unlisted key,
// "documento" among them, gets the receipt icon, so a misspelt key shows up only as a wrong
// picture.
QPixmap icone(const QString& nome, const QColor& cor) {
    if (nome == QLatin1String("calendario")) return AppIcons::calendar(14, cor);
    if (nome == QLatin1String("cliente")) return AppIcons::person(14, cor);
    if (nome == QLatin1String("observacao")) return AppIcons::document(14, cor);
    if (nome == QLatin1String("pagamento")) return AppIcons::creditCard(14, cor);
    return AppIcons::receipt(14, cor);
}
}  // namespace venda_listagem_delegate

QSize VendaListagemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace venda_listagem_delegate;
    // The cast succeeds only when the view is attached directly to a VendasListagemModel; with a
    // proxy model between them the size is invalid and paint() draws nothing.
    const auto* model = qobject_cast<const VendasListagemModel*>(index.model());
    if (!model) return {};
    const VendaSimpleDto& v = model->venda(index.row());
    // Counted without building the texts: a long list asks every row for its height.
    int esquerda = 1 + (!v.nomeCliente.isEmpty()) + (!v.observacao().trimmed().isEmpty()) + (v.valorTotal.value_or(0) > 0) +
                   (v.notaFiscalNumero > 0) + (v.notaFiscalSubstitutaNumero > 0);
    // The columns sit side by side, so the taller one sets the height. A sale with a customer, a
    // total, one fiscal document and a net value has 1+1+1+1 = 4 lines on the left and 1 on the
    // right: 2*10 + 22 + 4*20 = 122 pixels.
    const int direita = (v.valorTotalLiquido.value_or(0) > 0) + (v.valorTotalDevolucoes.value_or(0) > 0);
    return {option.rect.width(), 2 * kMargem + kAlturaTitulo + std::max(esquerda, direita) * kAlturaLinha};
}

void VendaListagemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace venda_listagem_delegate;
    const auto* model = qobject_cast<const VendasListagemModel*>(index.model());
    if (!model) return;
    const VendaSimpleDto& v = model->venda(index.row());
    // Paired with the restore() at the end, so this row's font and pen don't leak into the next
    // one; the early return above comes before it.
    painter->save();
    const QColor vermelho = AppTheme::error();
    const bool cancelada = v.vendaCancelada;
    QFont titulo = option.font;
    titulo.setPixelSize(16);
    titulo.setWeight(QFont::DemiBold);
    titulo.setStrikeOut(cancelada);
    const QRect area = option.rect.adjusted(15, kMargem, -15, -kMargem);
    QRect cabecalho(area.left(), area.top(), area.width(), kAlturaTitulo);
    painter->setFont(titulo);
    painter->setPen(cancelada ? vermelho : AppTheme::onSurface());
    const QString valor = DoubleExtension::money(v.valorTotal.value_or(0));
    // The total is drawn at the right edge first, and its width is kept so that the kind can be
    // cut before reaching it.
    const int larguraValor = QFontMetrics(titulo).horizontalAdvance(valor) + 4;
    painter->drawText(cabecalho, Qt::AlignRight | Qt::AlignVCenter, valor);
    const QString numero = QStringLiteral("Nº ") + v.codigoVendaDisplay();
    int x = cabecalho.left();
    painter->drawText(QRect(x, cabecalho.top(), QFontMetrics(titulo).horizontalAdvance(numero) + 2, kAlturaTitulo),
                      Qt::AlignVCenter, numero);
    x += QFontMetrics(titulo).horizontalAdvance(numero) + 8;
    const QString tipo = VendasListagemModel::tipo(v);
    if (!tipo.isEmpty()) {
        QFont pequena = option.font;
        pequena.setPixelSize(12);
        pequena.setStrikeOut(cancelada);
        painter->setFont(pequena);
        // The kind takes its natural width or what is left before the total, whichever is smaller,
        // and never a negative width. With 60 pixels left and a text of 90, it is elided to 60.
        const int largura = std::min(QFontMetrics(pequena).horizontalAdvance(tipo) + 2,
                                     std::max(0, cabecalho.right() - larguraValor - x));
        painter->drawText(QRect(x, cabecalho.top(), largura, kAlturaTitulo), Qt::AlignVCenter,
                          QFontMetrics(pequena).elidedText(tipo, Qt::ElideRight, largura));
        x += largura + 8;
    }
    // x has moved past the number and, when there is one, the kind, so the badge follows whichever
    // came last.
    if (cancelada) BadgeCancelada::desenhar(painter, QPoint(x, cabecalho.top() + 2), kAlturaTitulo - 4, option.font, vermelho);
    const VendasListagemModel::Linhas linhas = VendasListagemModel::linhas(v);
    QFont texto = option.font;
    texto.setPixelSize(13);
    painter->setFont(texto);
    const QFontMetrics metricas(texto);
    int larguraDireita = 0;
    // The widest right-hand text plus 10 pixels sets that column; with no such text it stays 0 and
    // the left column gets the room.
    for (const QString& d : linhas.direita) larguraDireita = std::max(larguraDireita, metricas.horizontalAdvance(d) + 10);
    // The 20 pixels are the icon's column. In an area 400 wide with a right column of 100, the
    // left text is elided at 280.
    const int larguraEsquerda = std::max(0, area.width() - larguraDireita - 20);
    // QRect::bottom() is the last pixel inside the rectangle, so the next free line starts one
    // below it.
    int y = cabecalho.bottom() + 1;
    const int total = std::max(linhas.esquerda.size(), linhas.direita.size());
    for (int i = 0; i < total; ++i) {
        if (i < linhas.esquerda.size()) {
            const auto& [nome, textoLinha] = linhas.esquerda[i];
            painter->drawPixmap(area.left(), y + 3, icone(nome, AppTheme::muted()));
            painter->setPen(AppTheme::muted());
            painter->drawText(QRect(area.left() + 20, y, larguraEsquerda, kAlturaLinha), Qt::AlignVCenter,
                              metricas.elidedText(textoLinha, Qt::ElideRight, larguraEsquerda));
        }
        if (i < linhas.direita.size()) {
            painter->setPen(AppTheme::onSurface());
            painter->drawText(QRect(area.right() - larguraDireita, y, larguraDireita, kAlturaLinha),
                              Qt::AlignRight | Qt::AlignVCenter, linhas.direita[i]);
        }
        // Advances even when one column has run out, which keeps line i of both columns at the
        // same height.
        y += kAlturaLinha;
    }
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
