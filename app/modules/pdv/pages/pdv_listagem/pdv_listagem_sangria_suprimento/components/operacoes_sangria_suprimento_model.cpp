/*
 * Holds the operations for a Qt view and paints each as a row. The delegate takes the whole record
 * from the model through a cast instead of asking for roles, so the view must use this model
 * directly, with no proxy between them. Row height and painting both go by detalhesDe and the same
 * constants, so a change to the layout in paint has to be matched in sizeHint.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/components/operacoes_sangria_suprimento_model.h"

#include <QPainter>
#include <QTextLayout>

#include "app/modules/pdv/components/listagem_filtrada/badge_cancelada.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace operacoes_sangria_suprimento_model {
constexpr int kMargemLinha = 10;
constexpr int kAlturaTexto = 20;

// Gives zero to two label and text pairs, the reason before the note. Trimming only decides
// whether a text counts as blank; the text itself is returned untouched.
QList<QPair<QString, QString>> detalhesDe(const OperacaoSangriaSuprimento& o) {
    QList<QPair<QString, QString>> d;
    if (!o.dto.motivoExclusao.trimmed().isEmpty()) d << qMakePair(QStringLiteral("Motivo:"), o.dto.motivoExclusao);
    if (!o.dto.observacao.trimmed().isEmpty()) d << qMakePair(QStringLiteral("Observação:"), o.dto.observacao);
    return d;
}
}  // namespace operacoes_sangria_suprimento_model

void OperacoesSangriaSuprimentoModel::setOperacoes(QList<OperacaoSangriaSuprimento> operacoes) {
    // The swap stays between the two reset calls so that attached views drop their old indexes and
    // read the new rows.
    beginResetModel();
    operacoes_ = std::move(operacoes);
    endResetModel();
}

QVariant OperacoesSangriaSuprimentoModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= operacoes_.size()) return {};
    const OperacaoSangriaSuprimento& o = operacoes_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return DateTimeExtension::formatted(o.dataHoraCriado()) + QLatin1Char(' ') +
               (o.sangria ? QStringLiteral("Sangria") : QStringLiteral("Suprimento")) +
               (o.cancelada() ? QStringLiteral(" Cancelada ") : QStringLiteral(" ")) + DoubleExtension::money(o.dto.valor);
    return {};
}

QSize OperacaoSangriaSuprimentoDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace operacoes_sangria_suprimento_model;
    const auto* model = qobject_cast<const OperacoesSangriaSuprimentoModel*>(index.model());
    const int detalhes = model ? int(detalhesDe(model->operacao(index.row())).size()) : 0;
    // Each detail takes a 10 pixel gap, a label line and two text lines, 70 in all: a row is 40
    // high with none, 110 with one and 180 with both.
    return {option.rect.width(), 2 * kMargemLinha + kAlturaTexto + detalhes * (kAlturaTexto * 3 + 10)};
}

void OperacaoSangriaSuprimentoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    using namespace operacoes_sangria_suprimento_model;
    const auto* model = qobject_cast<const OperacoesSangriaSuprimentoModel*>(index.model());
    if (!model) return;
    const OperacaoSangriaSuprimento& o = model->operacao(index.row());
    // The view shares one painter between rows, so the font and pen changed below are put back at
    // the end.
    painter->save();
    QFont fonte = option.font;
    fonte.setPixelSize(15);
    fonte.setStrikeOut(o.cancelada());
    painter->setFont(fonte);
    const QColor vermelho(0xe5, 0x39, 0x35);
    painter->setPen(o.cancelada() ? vermelho : AppTheme::onSurface());
    QRect linha(option.rect.left() + 15, option.rect.top() + kMargemLinha, option.rect.width() - 30, kAlturaTexto);
    const QString data = DateTimeExtension::formatted(o.dataHoraCriado());
    const QString tipo = o.sangria ? QStringLiteral("Sangria") : QStringLiteral("Suprimento");
    // Measured with the very font being drawn, since each x below depends on the width of the text
    // before it.
    const QFontMetrics metricas(fonte);
    int x = linha.left();
    painter->drawText(QRect(x, linha.top(), metricas.horizontalAdvance(data) + 2, kAlturaTexto), Qt::AlignVCenter, data);
    // A date 120 wide starting at 15 puts the kind at 150.
    x += metricas.horizontalAdvance(data) + 15;
    painter->drawText(QRect(x, linha.top(), metricas.horizontalAdvance(tipo) + 2, kAlturaTexto), Qt::AlignVCenter, tipo);
    x += metricas.horizontalAdvance(tipo) + 15;
    if (o.cancelada()) BadgeCancelada::desenhar(painter, QPoint(x, linha.top() + 1), kAlturaTexto - 2, option.font, vermelho);
    // Aligned inside the full line, so the amount does not depend on where x ended.
    painter->drawText(linha, Qt::AlignRight | Qt::AlignVCenter, DoubleExtension::money(o.dto.valor));
    // QRect::bottom is the last pixel inside, hence the 1: for a row at top 0 the line covers 10
    // to 29 and the details start from 30.
    int y = linha.bottom() + 1;
    for (const auto& [rotulo, valor] : detalhesDe(o)) {
        y += 10;
        QFont negrito = option.font;
        negrito.setPixelSize(14);
        negrito.setWeight(QFont::Medium);
        painter->setFont(negrito);
        painter->setPen(AppTheme::onSurface());
        painter->drawText(QRect(linha.left(), y, linha.width(), kAlturaTexto), Qt::AlignVCenter, rotulo);
        y += kAlturaTexto;
        QFont normal = option.font;
        normal.setPixelSize(14);
        painter->setFont(normal);
        // At most two lines, the second ending in an ellipsis when the text goes on.
        QTextLayout layout(valor, normal);
        layout.beginLayout();
        QStringList linhas;
        // The third line is never drawn as such; it only tells that the text runs past two.
        for (int i = 0; i < 3; ++i) {
            QTextLine l = layout.createLine();
            if (!l.isValid()) break;
            l.setLineWidth(linha.width());
            linhas << valor.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
        if (linhas.size() > 2) {
            // Joining the third line to the second makes a text too long for the width, which is
            // what makes elidedText add the ellipsis.
            linhas[1] = QFontMetrics(normal).elidedText(linhas[1] + QStringLiteral(" ") + linhas[2], Qt::ElideRight,
                                                        linha.width());
            linhas.removeLast();
        }
        for (const QString& texto : linhas) {
            painter->drawText(QRect(linha.left(), y, linha.width(), kAlturaTexto), Qt::AlignVCenter, texto);
            y += kAlturaTexto;
        }
        // A one-line text still uses up two lines, keeping the 70 pixels that sizeHint reserved.
        if (linhas.size() < 2) y += kAlturaTexto;
    }
    painter->setPen(AppTheme::lightGrey());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
