#include "app/modules/pdv/components/resumo_item_widget.h"

#include <QPainter>

#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kMargemResumoItem = 10;
constexpr int kLinhaPrincipalResumoItem = 22;
constexpr int kLinhaMenorResumoItem = 18;

QString semParentesesResumoItem(QString texto) {
    texto.remove(QLatin1Char('('));
    texto.remove(QLatin1Char(')'));
    return texto;
}

QString descontoResumoItem(double percentual) {
    if (!(percentual > 0)) return QString();
    return QStringLiteral("Desc. (- ") + DoubleExtension::numberFormat(percentual, 2) + QStringLiteral("%)");
}

}  // namespace

ResumoItemWidget::ResumoItemWidget(std::shared_ptr<VendaItemStore> item, Opcoes opcoes, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), opcoes_(opcoes) {
    setObjectName(QStringLiteral("ResumoItemWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (item_) connect(item_.get(), &ObservableStore::changed, this, [this] {
            updateGeometry();
            update();
        });
}

ResumoItemWidget::Dados ResumoItemWidget::dadosDe(const VendaItemStore& item, const Opcoes& opcoes) {
    Dados d;
    const auto& composicao = item.composicao;
    if (composicao) {
        d.cancelado = composicao->cancelado() || opcoes.riscado;
        d.descricao = composicao->descricao;
        d.quantidadeTexto = semParentesesResumoItem(
            DoubleExtension::numberFormat(composicao->qtd(), item.casasDecimaisUnidade()) + QLatin1Char(' ') +
            composicao->descricaoUnidade() + QStringLiteral(" x ") + DoubleExtension::money(composicao->valorUnitario()) +
            QLatin1Char(' '));
        d.valor = DoubleExtension::money(composicao->valorTotalLiquido());
        d.desconto = descontoResumoItem(composicao->descontoPercentual());
        d.complementos = composicao->itensComplementosComValoresCalculadosDisplay();
        d.observacao = composicao->observacao();
        d.temPagamento = composicao->temPagamento();
        for (const auto& membro : composicao->itens()) {
            Dados::Membro m;
            m.descricao = membro->descricao();
            m.cancelado = membro->cancelado() || opcoes.riscado;
            m.texto = DoubleExtension::shortestText(membro->qtd()) + QLatin1Char(' ') + membro->descricaoUnidade() +
                      QLatin1Char(' ') + DoubleExtension::money(membro->valorUnitario()) + QLatin1Char(' ') +
                      DoubleExtension::money(DoubleExtension::evenRound(membro->valorTotalBruto()));
            d.membros << m;
        }
    } else {
        d.cancelado = item.cancelado() || opcoes.riscado;
        d.descricao = item.descricao();
        d.quantidadeTexto = semParentesesResumoItem(DoubleExtension::numberFormat(item.qtd(), item.casasDecimaisUnidade()) +
                                                    QLatin1Char(' ') + item.descricaoUnidade() + QStringLiteral(" x ") +
                                                    DoubleExtension::money(item.valorUnitario()) + QLatin1Char(' '));
        d.valor = DoubleExtension::money(item.valorTotalLiquido());
        d.desconto = descontoResumoItem(item.descontoPercentual());
        d.complementos = item.itensComplementosComValoresCalculadosDisplay();
        d.observacao = item.observacao();
        d.temPagamento = item.temPagamento();
    }
    if (opcoes.exibirAtendente && item.operador()) d.atendente = item.operador()->nome;
    return d;
}

int ResumoItemWidget::altura(const Dados& d, const Opcoes&) {
    int h = kMargemResumoItem * 2 + kLinhaPrincipalResumoItem + kLinhaMenorResumoItem;
    if (!d.complementos.trimmed().isEmpty()) h += kLinhaMenorResumoItem;
    if (!d.atendente.isEmpty()) h += kLinhaMenorResumoItem;
    if (!d.observacao.trimmed().isEmpty()) h += kLinhaMenorResumoItem * 2;
    h += static_cast<int>(d.membros.size()) * (kLinhaMenorResumoItem * 2 + 4);
    return h;
}

void ResumoItemWidget::pintar(QPainter& p, const QRect& area, const Dados& d, const Opcoes& opcoes) {
    p.save();
    const QColor cor = d.cancelado ? AppTheme::error() : opcoes.salvo ? AppTheme::muted() : AppTheme::onSurface();
    QColor meia = cor;
    meia.setAlphaF(0.5);
    const AppTheme& tema = AppTheme::current();
    const auto fonte = [&](int tamanho, int peso = QFont::Normal) {
        QFont f = tema.font(tamanho, peso);
        f.setStrikeOut(d.cancelado);
        return f;
    };
    const int esquerda = area.left() + 12;
    const int largura = area.width() - 24;
    int y = area.top() + kMargemResumoItem;

    // 1. Description and value (and the kiosk's pencil).
    p.setFont(fonte(15, QFont::Bold));
    const int larguraValor = p.fontMetrics().horizontalAdvance(d.valor);
    const int lapis = opcoes.modoAutoatendimento && !d.cancelado ? 22 : 0;
    p.setPen(cor);
    p.drawText(QRect(esquerda + largura - larguraValor - lapis, y, larguraValor, kLinhaPrincipalResumoItem),
               Qt::AlignRight | Qt::AlignVCenter, d.valor);
    if (lapis)
        p.drawPixmap(esquerda + largura - 16, y + 3, AppIcons::contentPaste(16, cor));
    p.setFont(fonte(15, QFont::Medium));
    const int larguraDescricao = std::max(0, largura - larguraValor - lapis - 10);
    p.drawText(QRect(esquerda, y, larguraDescricao, kLinhaPrincipalResumoItem), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(d.descricao, Qt::ElideRight, larguraDescricao));
    y += kLinhaPrincipalResumoItem;

    // 2. Quantity × unit price, the payment mark, the discount.
    p.setFont(fonte(13));
    p.setPen(meia);
    const int larguraQuantidade = p.fontMetrics().horizontalAdvance(d.quantidadeTexto);
    p.drawText(QRect(esquerda, y, largura, kLinhaMenorResumoItem), Qt::AlignLeft | Qt::AlignVCenter, d.quantidadeTexto);
    if (d.temPagamento && opcoes.salvo)
        p.drawPixmap(esquerda + larguraQuantidade + 2, y + 2, AppIcons::pix(14, meia));
    if (!d.desconto.isEmpty()) {
        p.setFont(fonte(12));
        p.setPen(AppTheme::error());
        p.drawText(QRect(esquerda, y, largura, kLinhaMenorResumoItem), Qt::AlignRight | Qt::AlignVCenter, d.desconto);
    }
    y += kLinhaMenorResumoItem;

    // 3. to 5. Add-ons, attendant, note.
    p.setFont(fonte(12));
    p.setPen(meia);
    if (!d.complementos.trimmed().isEmpty()) {
        p.drawText(QRect(esquerda, y, largura, kLinhaMenorResumoItem), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(d.complementos, Qt::ElideRight, largura));
        y += kLinhaMenorResumoItem;
    }
    if (!d.atendente.isEmpty()) {
        p.drawPixmap(esquerda, y + 2, AppIcons::person(14, meia));
        p.drawText(QRect(esquerda + 18, y, largura - 18, kLinhaMenorResumoItem), Qt::AlignLeft | Qt::AlignVCenter,
                   d.atendente);
        y += kLinhaMenorResumoItem;
    }
    if (!d.observacao.trimmed().isEmpty()) {
        p.drawText(QRect(esquerda, y, largura, kLinhaMenorResumoItem), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Obs.:"));
        y += kLinhaMenorResumoItem;
        p.drawText(QRect(esquerda, y, largura, kLinhaMenorResumoItem), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(QLatin1Char('*') + d.observacao, Qt::ElideRight, largura));
        y += kLinhaMenorResumoItem;
    }

    // The members of a composed line, each behind a thin grey bar.
    for (const Dados::Membro& m : d.membros) {
        y += 2;
        const QColor corMembro = m.cancelado ? AppTheme::error() : opcoes.salvo ? AppTheme::muted() : AppTheme::onSurface();
        QColor meiaMembro = corMembro;
        meiaMembro.setAlphaF(0.5);
        p.fillRect(QRect(esquerda + 4, y, 2, kLinhaMenorResumoItem * 2), AppTheme::lightGrey());
        QFont f = tema.font(13);
        f.setStrikeOut(m.cancelado);
        p.setFont(f);
        p.setPen(corMembro);
        p.drawText(QRect(esquerda + 14, y, largura - 14, kLinhaMenorResumoItem), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m.descricao, Qt::ElideRight, largura - 14));
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(meiaMembro);
        p.drawText(QRect(esquerda + 14, y + kLinhaMenorResumoItem, largura - 14, kLinhaMenorResumoItem),
                   Qt::AlignLeft | Qt::AlignVCenter, m.texto);
        y += kLinhaMenorResumoItem * 2 + 2;
    }
    p.restore();
}

QSize ResumoItemWidget::sizeHint() const {
    if (!item_) return QSize(300, 0);
    return QSize(300, altura(dadosDe(*item_, opcoes_), opcoes_));
}

void ResumoItemWidget::paintEvent(QPaintEvent*) {
    if (!item_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    pintar(p, rect(), dadosDe(*item_, opcoes_), opcoes_);
}
