#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_tabela_delegate.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_textos.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/small_inputs/text_form_field_selection_on_focus_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/masked/input_masked.h"

namespace gerencia_custo_tabela_delegate {
namespace {

constexpr const char* kIndice = "gerenciaCustoIndice";

QString prefixo(int coluna) { return coluna == GerenciaCustoModel::margem ? QStringLiteral("% ") : QStringLiteral("R$ "); }
QString chave(int coluna) { return coluna == GerenciaCustoModel::margem ? QStringLiteral("Margem") : QStringLiteral("Preço de venda"); }

// Two lines at most, broken at any character, the second ending in an ellipsis when cut.
void pintarDescricao(QPainter* painter, const QRect& rect, const QString& texto, const QFont& fonte) {
    QTextLayout layout(texto, fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(opcao);
    const QFontMetrics medidas(fonte);
    QList<QString> linhas;
    layout.beginLayout();
    for (int n = 0; n < 2; ++n) {
        QTextLine linha = layout.createLine();
        if (!linha.isValid()) break;
        linha.setLineWidth(rect.width());
        const bool ultima = n == 1;
        const QString parte = ultima ? texto.mid(linha.textStart()) : texto.mid(linha.textStart(), linha.textLength());
        linhas << (ultima ? medidas.elidedText(parte, Qt::ElideRight, rect.width()) : parte);
    }
    layout.endLayout();
    const int altura = medidas.lineSpacing() * static_cast<int>(linhas.size());
    int y = rect.top() + (rect.height() - altura) / 2;
    for (const QString& linha : linhas) {
        painter->drawText(QRect(rect.left(), y, rect.width(), medidas.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, linha);
        y += medidas.lineSpacing();
    }
}

}  // namespace
}  // namespace gerencia_custo_tabela_delegate

GerenciaCustoTabelaDelegate::GerenciaCustoTabelaDelegate(GerenciaCustoModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void GerenciaCustoTabelaDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    using namespace gerencia_custo_tabela_delegate;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect area = option.rect.adjusted(4, 0, -4, 0);
    painter->setPen(AppTheme::onSurface());
    painter->setFont(option.font);
    switch (index.column()) {
    case GerenciaCustoModel::produto: pintarDescricao(painter, area, index.data().toString(), option.font); break;
    case GerenciaCustoModel::precoCusto: {
        QRect texto = area;
        if (model_->temItensIguais(index.row())) {
            const QRect botao = GerenciaCustoTextos::areaInformacao(area);
            const int lado = GerenciaCustoTextos::kIconeInformacao;
            painter->drawPixmap(botao.center().x() - lado / 2, botao.center().y() - lado / 2,
                                AppIcons::infoOutline(lado, AppTheme::current().colors().primary));
            texto.setRight(botao.left() - 4);
        }
        GerenciaCustoTextos::pintarHtml(painter, texto, GerenciaCustoTextos::precoCustoHtml(*model_->registro(index.row())), option.font);
        break;
    }
    case GerenciaCustoModel::outrosCustos: painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString()); break;
    default: {
        // The input as it stands while it is not being typed in.
        const QRect caixa = area.adjusted(0, 7, 0, -7);
        painter->setPen(QPen(AppTheme::lightGrey(), 1));
        painter->setBrush(AppTheme::surface());
        painter->drawRoundedRect(caixa, 6, 6);
        const QRect dentro = caixa.adjusted(10, 0, -8, 0);
        painter->setPen(AppTheme::muted());
        painter->drawText(dentro, Qt::AlignLeft | Qt::AlignVCenter, prefixo(index.column()));
        const int recuo = option.fontMetrics.horizontalAdvance(prefixo(index.column())) + 6;
        const QVariant cor = index.data(Qt::ForegroundRole);
        painter->setPen(cor.isValid() ? cor.value<QColor>() : AppTheme::onSurface());
        painter->drawText(dentro.adjusted(recuo, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        break;
    }
    }
    painter->restore();
}

QSize GerenciaCustoTabelaDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(kAlturaLinha);
    return s;
}

QWidget* GerenciaCustoTabelaDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    using namespace gerencia_custo_tabela_delegate;
    const int coluna = index.column();
    const QPersistentModelIndex indice(index);
    TextFormFieldOptions opcoes;
    opcoes.prefix = prefixo(coluna);
    opcoes.key = chave(coluna);
    opcoes.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    auto* campo = new TextFormFieldSelectionOnFocusWidget(opcoes, parent);
    QPointer<TextFormFieldSelectionOnFocusWidget> guarda(campo);
    GerenciaCustoModel* model = model_;
    campo->lineEdit()->setProperty(kIndice, QVariant::fromValue(indice));
    QObject::connect(campo->lineEdit(), &QLineEdit::textEdited, campo, [guarda, model, indice, coluna] {
        if (!guarda || !indice.isValid()) return;
        try {
            model->editar(indice.row(), static_cast<GerenciaCustoModel::Coluna>(coluna), guarda->text());
        } catch (const std::exception& e) {
            // A refused key (a price past the maximum) leaves the record as it was: so does the input.
            // The dialog stands over the table: the input goes once the focus leaves it.
            guarda->setText(indice.data(Qt::EditRole).toString());
            ErrorDialog::show(guarda->parentWidget(), e);
            return;
        }
        if (guarda->text().isEmpty()) guarda->setText(QStringLiteral("0,00"));
    });
    campo->setFocusProxy(campo->lineEdit());
    // A cell's input never shows a message: the room kept for one would push the box up.
    if (auto* mensagem = campo->findChild<QLabel*>(QStringLiteral("FieldError"))) mensagem->hide();
    campo->lineEdit()->installEventFilter(const_cast<GerenciaCustoTabelaDelegate*>(this));
    return campo;
}

void GerenciaCustoTabelaDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* campo = qobject_cast<TextFormFieldSelectionOnFocusWidget*>(editor);
    if (campo && !campo->lineEdit()->hasFocus()) campo->setText(index.data(Qt::EditRole).toString());
}

// Every change reached the record as it was typed.
void GerenciaCustoTabelaDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void GerenciaCustoTabelaDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Over the box the cell draws.
    editor->setGeometry(option.rect.adjusted(4, 7, -4, -7));
}

bool GerenciaCustoTabelaDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease && index.column() == GerenciaCustoModel::precoCusto &&
        model_->temItensIguais(index.row())) {
        const auto* clique = static_cast<QMouseEvent*>(event);
        if (GerenciaCustoTextos::areaInformacao(option.rect.adjusted(4, 0, -4, 0)).contains(clique->position().toPoint())) {
            emit informacaoPressionada(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool GerenciaCustoTabelaDelegate::eventFilter(QObject* watched, QEvent* event) {
    const QVariant indice = watched->property(gerencia_custo_tabela_delegate::kIndice);
    // The view watches the editor itself; an input of it is watched here for Enter and for the
    // focus leaving it, which ends its editing as the editor's own would.
    if (!indice.isValid()) return QStyledItemDelegate::eventFilter(watched, event);
    auto* campo = qobject_cast<QWidget*>(watched->parent());
    if (event->type() == QEvent::FocusOut && campo && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        emit closeEditor(campo, QAbstractItemDelegate::NoHint);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    if (campo) emit closeEditor(campo, QAbstractItemDelegate::NoHint);
    emit enterPressionado(indice.value<QPersistentModelIndex>());
    return true;
}
