#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_item_widget.h"

#include <QPainter>

#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_compra_lista_model.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/components/nota_fiscal_status_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace nota_fiscal_compra_item_widget {

constexpr int kMargem = 16;
constexpr int kTitulo = 26;
constexpr int kLinha = 22;
constexpr int kIcone = 16;

}  // namespace nota_fiscal_compra_item_widget

QStringList NotaFiscalCompraItemWidget::linhas(const NotaFiscalCompraSimpleStore& nota) {
    QStringList textos{nota.nomeFornecedor(), DateTimeExtension::formatted(nota.dataHoraEmissao()),
                       QStringLiteral("NF-e Núm/Série: %1/%2").arg(nota.numero()).arg(nota.serie()),
                       DoubleExtension::money(nota.valorTotal())};
    if (nota.nomeOperador() && !nota.nomeOperador()->trimmed().isEmpty())
        textos << QStringLiteral("Usuário: ") + *nota.nomeOperador();
    return textos;
}

void NotaFiscalCompraItemWidget::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace nota_fiscal_compra_item_widget;
    const auto* model = qobject_cast<const NotaFiscalCompraListaModel*>(index.model());
    const std::shared_ptr<NotaFiscalCompraSimpleStore> nota = model ? model->nota(index.row()) : nullptr;
    if (!nota) return;
    const QStringList textos = linhas(*nota);
    painter->save();
    const QRect r = option.rect.adjusted(kMargem, 10, -kMargem, -10);
    QFont titulo = option.font;
    titulo.setPixelSize(15);
    titulo.setBold(true);
    QFont sub = option.font;
    sub.setPixelSize(13);

    const int badge = NotaFiscalStatusWidget::largura(nota->situacao(), option.font);
    NotaFiscalStatusWidget::desenhar(painter, QPoint(r.right(), r.top() + 2), kTitulo - 4, option.font, nota->situacao());
    painter->setFont(titulo);
    painter->setPen(AppTheme::onSurface());
    const QRect faixaTitulo(r.left(), r.top(), r.width() - badge - 10, kTitulo);
    painter->drawText(faixaTitulo, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titulo).elidedText(textos[0], Qt::ElideRight, faixaTitulo.width()));

    painter->setFont(sub);
    const QFontMetrics fm(sub);
    const auto linhaComIcone = [&](int y, const QPixmap& icone, const QString& texto, const QString& direita) {
        painter->drawPixmap(r.left(), y + (kLinha - kIcone) / 2, icone);
        const int larguraDireita = direita.isEmpty() ? 0 : fm.horizontalAdvance(direita) + 12;
        const QRect faixa(r.left() + kIcone + 8, y, r.width() - kIcone - 8, kLinha);
        if (!direita.isEmpty()) {
            painter->setPen(AppTheme::onSurface());
            painter->drawText(faixa, Qt::AlignRight | Qt::AlignVCenter, direita);
        }
        painter->setPen(AppTheme::muted());
        painter->drawText(faixa.adjusted(0, 0, -larguraDireita, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          fm.elidedText(texto, Qt::ElideRight, std::max(0, faixa.width() - larguraDireita)));
    };
    int y = r.top() + kTitulo + 2;
    linhaComIcone(y, AppIcons::calendar(kIcone, AppTheme::muted()), textos[1], QString());
    y += kLinha;
    linhaComIcone(y, AppIcons::receipt(kIcone, AppTheme::muted()), textos[2], textos[3]);
    if (textos.size() > 4) {
        y += kLinha;
        linhaComIcone(y, AppIcons::person(kIcone, AppTheme::muted()), textos[4], QString());
    }
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QSize NotaFiscalCompraItemWidget::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace nota_fiscal_compra_item_widget;
    const auto* model = qobject_cast<const NotaFiscalCompraListaModel*>(index.model());
    const std::shared_ptr<NotaFiscalCompraSimpleStore> nota = model ? model->nota(index.row()) : nullptr;
    const int linhasAbaixo = nota && linhas(*nota).size() > 4 ? 3 : 2;
    return QSize(option.rect.width(), 20 + kTitulo + 2 + linhasAbaixo * kLinha + 2);
}
