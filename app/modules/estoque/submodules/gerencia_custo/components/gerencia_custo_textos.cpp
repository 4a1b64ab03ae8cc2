/*
 * Turns a record's cost into rich text, paints such text inside a rectangle and works out where
 * the information button goes. The cost text is HTML, so whatever shows it must lay it out as a
 * document and not draw it as a plain string. Nothing is kept between calls.
 */
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_textos.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include "app/modules/estoque/submodules/gerencia_custo/stores/gerencia_custo_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

// Each money text is escaped because it goes into markup. An unchanged cost comes back as the bare
// amount, with no tags.
QString GerenciaCustoTextos::precoCustoHtml(const GerenciaCustoStore& registro) {
    const QString armazenado = DoubleExtension::money(registro.produto().precoCusto()).toHtmlEscaped();
    if (!registro.temAlteracaoPrecoCusto()) return armazenado;
    const QColor cor = registro.aumentouPrecoCusto() ? AppTheme::error() : azulEscuro();
    return QStringLiteral("<s style=\"color: %1;\">%2</s> &gt; <span style=\"color: %3;\">%4</span>")
        .arg(AppTheme::lightGrey().name(), armazenado, cor.name(), DoubleExtension::money(registro.precoCusto()).toHtmlEscaped());
}

void GerenciaCustoTextos::pintarHtml(QPainter* painter, const QRect& rect, const QString& html, const QFont& fonte) {
    QTextDocument documento;
    documento.setDefaultFont(fonte);
    documento.setDocumentMargin(0);
    documento.setHtml(html);
    painter->save();
    // Half of the spare height goes above the text: 56 of height and a text 20 high give an offset
    // of 18.
    const int topo = rect.top() + (rect.height() - static_cast<int>(documento.size().height())) / 2;
    painter->translate(rect.left(), topo);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = QRectF(0, 0, rect.width(), rect.height());
    // Set after the translation, so it is measured from the document's own origin; text wider than
    // `rect` is cut at its right edge.
    painter->setClipRect(contexto.clip);
    documento.documentLayout()->draw(painter, contexto);
    painter->restore();
}

QRect GerenciaCustoTextos::areaInformacao(const QRect& rect) {
    // The side is 18 + 8 = 26. With `rect` (0, 0, 100, 56), right() is 99, so the square starts at
    // x 73 and y 15.
    const int lado = kIconeInformacao + 8;
    return QRect(rect.right() - lado, rect.top() + (rect.height() - lado) / 2, lado, lado);
}
