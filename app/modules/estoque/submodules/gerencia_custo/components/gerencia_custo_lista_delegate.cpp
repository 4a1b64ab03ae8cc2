#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_lista_delegate.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_textos.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace gerencia_custo_lista_delegate {
namespace {

constexpr int kMargem = 16;
constexpr int kAlturaLinha = 24;
constexpr int kLarguraValor = 150;

QRect linha(const QRect& rect, int n) {
    return QRect(rect.left() + kMargem, rect.top() + 8 + n * kAlturaLinha, rect.width() - 2 * kMargem, kAlturaLinha);
}

// The description's room on the title line: what the sale price and the button leave.
QRect areaDescricao(const QRect& rect) {
    QRect titulo = linha(rect, 0);
    titulo.setRight(titulo.right() - kLarguraValor - GerenciaCustoTextos::kIconeInformacao - 16);
    return titulo;
}

}  // namespace
}  // namespace gerencia_custo_lista_delegate

GerenciaCustoListaDelegate::GerenciaCustoListaDelegate(GerenciaCustoModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QRect GerenciaCustoListaDelegate::areaInformacao(const QStyleOptionViewItem& option, int row) const {
    using namespace gerencia_custo_lista_delegate;
    if (!model_->temItensIguais(row)) return {};
    const QRect descricao = areaDescricao(option.rect);
    QFont negrito = option.font;
    negrito.setWeight(QFont::DemiBold);
    const QString texto = QFontMetrics(negrito).elidedText(model_->registro(row)->produto().descricao(), Qt::ElideRight, descricao.width());
    const int fim = descricao.left() + QFontMetrics(negrito).horizontalAdvance(texto) + 4;
    const int lado = GerenciaCustoTextos::kIconeInformacao + 8;
    return QRect(fim, descricao.top() + (descricao.height() - lado) / 2, lado, lado);
}

void GerenciaCustoListaDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace gerencia_custo_lista_delegate;
    const GerenciaCustoStore& r = *model_->registro(index.row());
    painter->save();
    if (option.state & QStyle::State_MouseOver) painter->fillRect(option.rect, AppTheme::background());
    QFont negrito = option.font;
    negrito.setWeight(QFont::DemiBold);
    const QRect descricao = areaDescricao(option.rect);
    painter->setFont(negrito);
    painter->setPen(AppTheme::onSurface());
    painter->drawText(descricao, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(negrito).elidedText(r.produto().descricao(), Qt::ElideRight, descricao.width()));
    if (const QRect botao = areaInformacao(option, index.row()); botao.isValid()) {
        const int lado = GerenciaCustoTextos::kIconeInformacao;
        painter->drawPixmap(botao.center().x() - lado / 2, botao.center().y() - lado / 2,
                            AppIcons::infoOutline(lado, AppTheme::current().colors().primary));
    }
    const QRect titulo = linha(option.rect, 0);
    painter->drawText(titulo, Qt::AlignRight | Qt::AlignVCenter, DoubleExtension::money(r.precoVenda()));

    painter->setFont(option.font);
    const QRect segunda = linha(option.rect, 1);
    GerenciaCustoTextos::pintarHtml(painter, segunda.adjusted(0, 0, -kLarguraValor, 0),
                                    QStringLiteral("P. custo: ") + GerenciaCustoTextos::precoCustoHtml(r), option.font);
    painter->setPen(r.margem() > 0 ? AppTheme::onSurface() : AppTheme::error());
    painter->drawText(segunda, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Margem: ") + DoubleExtension::percent(r.margem()));
    painter->setPen(AppTheme::muted());
    painter->drawText(linha(option.rect, 2), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("Outros custos: ") + DoubleExtension::percent(r.outrosCustos()));
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

QSize GerenciaCustoListaDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return QSize(option.rect.width(), 16 + 3 * gerencia_custo_lista_delegate::kAlturaLinha);
}

bool GerenciaCustoListaDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QRect botao = areaInformacao(option, index.row());
        if (botao.isValid() && botao.contains(static_cast<QMouseEvent*>(event)->position().toPoint())) emit informacaoPressionada(index.row());
        else emit linhaPressionada(index.row());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
